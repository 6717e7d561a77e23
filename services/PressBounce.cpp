/*
 * Builds a half-second bounce through the scales 1.3, 0.5, 1.0, 0.7 and 1.0, so the node ends at
 * scale 1; a non-empty callback runs after it.
 */
#include "services/PressBounce.h"

#include <utility>

#include "engine/actions/Actions.h"

eng::FiniteTimeAction* PressBounce::create(std::function<void()> afterBounce) {
    std::vector<eng::FiniteTimeAction*> steps{
        eng::ScaleTo::create(0.15f, 1.3f), eng::ScaleTo::create(0.1f, 0.5f), eng::ScaleTo::create(0.1f, 1.0f),
        eng::ScaleTo::create(0.075f, 0.7f), eng::ScaleTo::create(0.075f, 1.0f)};
    if (afterBounce) steps.push_back(eng::CallFunc::create(std::move(afterBounce)));
    return eng::Sequence::create(steps);
}
