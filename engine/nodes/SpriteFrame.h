#pragma once
// A rectangle of a texture, in pixels with (x, y) measured from the picture's top left.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // Null when the picture cannot be loaded.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    // Null without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }

private:
    friend class Making;
    SpriteFrame(Texture2D* texture, const Rect& rect) : _texture(texture), _rect(rect) {}

    RefPtr<Texture2D> _texture;
    Rect _rect;
};

}  // namespace eng
