#pragma once
// The press bounce of the app's buttons: the button swells, squeezes and settles
// (scale 1.3, 0.5, 1.0, 0.7, 1.0 over 0.15, 0.1, 0.1, 0.075 and 0.075 s, 0.5 s in all),
// then the button acts. Run it on the pressed button.
#include <functional>

#include "engine/actions/Action.h"

class PressBounce {
public:
    PressBounce() = delete;

    // Total length of the bounce in seconds.
    static constexpr float kDuration = 0.5f;

    // The bounce followed by a callback step that runs afterBounce (none: the bounce alone).
    static eng::FiniteTimeAction* create(std::function<void()> afterBounce);
    // The menu's game buttons bounce wider (1.45, 0.65, 1.15, 0.85, 1.0) over the same times.
    static eng::FiniteTimeAction* createGame(std::function<void()> afterBounce);
};
