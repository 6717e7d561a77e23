#pragma once
// A node showing one sprite frame: a texture and a rectangle of it. Its content size is
// the rectangle's size (one point is one pixel); its anchor is its centre. The factories
// give null for a picture that cannot be loaded; create() gives an empty 0 x 0 sprite.
#include <string>

#include "engine/nodes/Node.h"
#include "engine/nodes/SpriteFrame.h"

namespace eng {

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    bool init() override;

    // Re-initialise in place: the picture changes, position, scale, colour and the rest stay.
    // False, and nothing changes, when the picture cannot be loaded.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the frame and takes its size; null is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    Texture2D* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }
    Rect getTextureRect() const { return _frame ? _frame->getRect() : Rect(); }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }

private:
    RefPtr<SpriteFrame> _frame;
    bool _flippedX = false;
};

}  // namespace eng
