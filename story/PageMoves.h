#pragma once
// Moves the story pages' animations are made of.
#include "engine/actions/Actions.h"

namespace PageMoves {

// A turn by `degrees` and back, `step` seconds each way, `times` over.
inline eng::FiniteTimeAction* rock(float degrees, float step, unsigned times) {
    return eng::Repeat::create(
        eng::Sequence::create({eng::RotateBy::create(step, degrees), eng::RotateBy::create(step, -degrees)}), times);
}

// One hop that lands where it took off.
inline eng::FiniteTimeAction* jumpInPlace(float seconds, float height) {
    return eng::JumpBy::create(seconds, eng::Vec2(0, 0), height, 1);
}

}  // namespace PageMoves
