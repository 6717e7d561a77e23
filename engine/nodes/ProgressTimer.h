#pragma once
// Shows part of a sprite by a percentage. A bar grows from its midpoint (in the sprite's
// unit square; (0, 0) is the lower left) along the axes its change rate names: a rate of
// (1, 0) grows horizontally only, the height being shown whole.
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool init() override;

    Sprite* getSprite() const { return _sprite.get(); }
    void setSprite(Sprite* sprite);
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // Kept within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

    // The part of the sprite shown, in the timer's content space. A radial timer shows its
    // whole box while anything of it shows.
    Rect getVisibleRect() const;

private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    float _percentage = 0;
};

}  // namespace eng
