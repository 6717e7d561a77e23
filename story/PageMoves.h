#pragma once
// Moves the story pages' animations are made of, so an animation reads like its list of
// steps.
#include <initializer_list>
#include <vector>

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

// Rotations by each of `degrees` in turn, `seconds` each (positive turns clockwise).
inline eng::Sequence* turns(float seconds, std::initializer_list<float> degrees) {
    std::vector<eng::FiniteTimeAction*> steps;
    for (float angle : degrees) steps.push_back(eng::RotateBy::create(seconds, angle));
    return eng::Sequence::create(steps);
}

// Moves by each of `deltas` in turn, `seconds` each.
inline eng::Sequence* shifts(float seconds, std::initializer_list<eng::Vec2> deltas) {
    std::vector<eng::FiniteTimeAction*> steps;
    for (const eng::Vec2& delta : deltas) steps.push_back(eng::MoveBy::create(seconds, delta));
    return eng::Sequence::create(steps);
}

inline eng::Spawn* together(eng::FiniteTimeAction* one, eng::FiniteTimeAction* other) {
    return eng::Spawn::create({one, other});
}

// A fallen fruit (or leaf, or brooch) that hangs in its place again: it rests `rest`
// seconds, fades out over `fadeOut`, then, unseen, runs `unturn` if any, is put back at
// `home`, and fades in over 0.4 s.
inline eng::Sequence* comeBack(const eng::Vec2& home, float rest, float fadeOut = 0.4f,
                               eng::FiniteTimeAction* unturn = nullptr) {
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(rest), eng::FadeOut::create(fadeOut)};
    if (unturn) steps.push_back(unturn);
    steps.push_back(eng::Place::create(home));
    steps.push_back(eng::FadeIn::create(0.4f));
    return eng::Sequence::create(steps);
}

}  // namespace PageMoves
