#pragma once
// Plays an animation on a sprite: the first frame shows at once when the action starts,
// each frame for its delay, and the last frame stays shown at the end. Empty frame slots
// show nothing new, so an animation without pictures is a plain wait of its length.
#include "engine/actions/Action.h"
#include "engine/nodes/Animation.h"

namespace eng {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null without an animation.
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class Making;
    explicit Animate(Animation* animation);
    void show(size_t index);

    RefPtr<Animation> _animation;
    std::vector<float> _starts;  // of each frame, in units of one loop
    Sprite* _sprite = nullptr;
    size_t _shown = 0;
    bool _anyShown = false;
};

}  // namespace eng
