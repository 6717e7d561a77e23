/*
 * Turns a bounce's list of scale steps into one action sequence, run in list order, with the
 * callback as its last step.
 */
#include "services/screen/PressBounce.h"

#include <utility>

#include "engine/actions/Actions.h"

float BounceShape::duration() const {
    float total = 0;
    for (const Step& step : steps) total += step.seconds;
    return total;
}

eng::FiniteTimeAction* PressBounce::create(std::function<void()> afterBounce, const BounceShape& shape) {
    std::vector<eng::FiniteTimeAction*> steps;
    for (const BounceShape::Step& step : shape.steps) steps.push_back(eng::ScaleTo::create(step.seconds, step.scale));
    // Calling an empty std::function throws, so none is added.
    if (afterBounce) steps.push_back(eng::CallFunc::create(std::move(afterBounce)));
    return eng::Sequence::create(steps);
}
