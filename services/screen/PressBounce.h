#pragma once
// The bounces of the app's buttons, as data: the scale each step reaches and how long it
// takes. Run one on the pressed button; the step after it acts.
//
// A new button is a menu item from LumoRes::createButton with a callback of its own that
// calls Screen::pressWithSound: the engine gives it the pressed look, swallows its touch
// and forgets a cancelled press. Sprites hit-tested in onTouchBegan stay where a screen
// answers by what the picture does (a button that takes no touch while it grows in).
#include <functional>
#include <vector>

#include "engine/actions/Action.h"

struct BounceShape {
    struct Step {
        float seconds;
        float scale;
    };
    std::vector<Step> steps;

    float duration() const;
};

namespace bounces {
// Swell, squeeze and settle: 1.3, 0.5, 1.0, 0.7, 1.0 over 0.15, 0.1, 0.1, 0.075, 0.075 s.
inline const BounceShape kPress{{{0.15f, 1.3f}, {0.1f, 0.5f}, {0.1f, 1.0f}, {0.075f, 0.7f}, {0.075f, 1.0f}}};
// The hub's game buttons bounce wider over the same times.
inline const BounceShape kGamePress{{{0.15f, 1.45f}, {0.1f, 0.65f}, {0.1f, 1.15f}, {0.075f, 0.85f}, {0.075f, 1.0f}}};
// The parental gate's buttons, 0.1 s a step; its undo button rests at 0.8.
inline const BounceShape kGatePress{{{0.1f, 1.1f}, {0.1f, 0.9f}, {0.1f, 1.1f}, {0.1f, 1.0f}}};
inline const BounceShape kGateUndo{{{0.1f, 0.9f}, {0.1f, 0.7f}, {0.1f, 0.9f}, {0.1f, 0.8f}}};
// The hub's more-apps pictures wobble while the hub fades out.
inline const BounceShape kWobble{{{0.1f, 0.55f}, {0.1f, 0.6f}, {0.1f, 0.55f}, {0.1f, 0.6f}, {0.1f, 0.55f}}};
}  // namespace bounces

class PressBounce {
public:
    PressBounce() = delete;

    // The bounce, then a callback step that runs afterBounce (none: the bounce alone).
    static eng::FiniteTimeAction* create(std::function<void()> afterBounce, const BounceShape& shape = bounces::kPress);
};
