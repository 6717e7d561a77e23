/*
 * Builds the combined actions that page animations are made of. Each function only creates actions
 * and returns them, so nothing moves until a caller runs the result on a node.
 */
#include "story/StoryMoves.h"

#include <vector>

namespace moves {

// The angles are relative and add up: {10, -20, 10} at 0.5 s takes 1.5 s and ends at the starting
// angle.
eng::Sequence* turns(float seconds, std::initializer_list<float> degrees) {
    std::vector<eng::FiniteTimeAction*> steps;
    for (float angle : degrees) steps.push_back(eng::RotateBy::create(seconds, angle));
    return eng::Sequence::create(steps);
}

eng::Sequence* shifts(float seconds, std::initializer_list<eng::Vec2> deltas) {
    std::vector<eng::FiniteTimeAction*> steps;
    for (const eng::Vec2& delta : deltas) steps.push_back(eng::MoveBy::create(seconds, delta));
    return eng::Sequence::create(steps);
}

eng::JumpBy* hop(float seconds, float height) { return eng::JumpBy::create(seconds, eng::Vec2(0, 0), height, 1); }

eng::Spawn* together(eng::FiniteTimeAction* one, eng::FiniteTimeAction* other) {
    return eng::Spawn::create({one, other});
}

// Place is absolute, so drift from earlier moves is wiped out, but it leaves rotation alone; a
// part that turned while falling needs `unturn`.
eng::Sequence* comeBack(const eng::Vec2& home, float rest, float fadeOut, eng::FiniteTimeAction* unturn) {
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(rest), eng::FadeOut::create(fadeOut)};
    if (unturn) steps.push_back(unturn);
    steps.push_back(eng::Place::create(home));
    steps.push_back(eng::FadeIn::create(0.4f));
    return eng::Sequence::create(steps);
}

}  // namespace moves
