#pragma once
// Small pieces the pages' animations are written in, so an animation reads like its
// list of steps: turns and shifts one after another, a hop in place, two actions
// together, and a fallen fruit (or leaf, or brooch) that vanishes and hangs in its place
// again.
#include <initializer_list>

#include "engine/actions/Actions.h"
#include "engine/base/Geometry.h"

namespace moves {

// Rotations by each of `degrees` in turn, `seconds` each (positive turns clockwise).
eng::Sequence* turns(float seconds, std::initializer_list<float> degrees);
// Moves by each of `deltas` in turn, `seconds` each.
eng::Sequence* shifts(float seconds, std::initializer_list<eng::Vec2> deltas);
// One jump that lands where it took off.
eng::JumpBy* hop(float seconds, float height);
eng::Spawn* together(eng::FiniteTimeAction* one, eng::FiniteTimeAction* other);

// Rests `rest` seconds, fades out over `fadeOut`, then (unseen) runs `unturn` if any, is
// put back at `home`, and fades in over 0.4 s.
eng::Sequence* comeBack(const eng::Vec2& home, float rest, float fadeOut = 0.4f,
                        eng::FiniteTimeAction* unturn = nullptr);

}  // namespace moves
