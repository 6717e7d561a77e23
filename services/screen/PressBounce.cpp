#include "services/screen/PressBounce.h"

#include <array>
#include <utility>

#include "engine/actions/Actions.h"

namespace {

constexpr std::array<float, 5> kStepTimes{0.15f, 0.1f, 0.1f, 0.075f, 0.075f};

eng::FiniteTimeAction* bounce(const std::array<float, 5>& scales, std::function<void()> afterBounce) {
    std::vector<eng::FiniteTimeAction*> steps;
    for (size_t i = 0; i < scales.size(); ++i) steps.push_back(eng::ScaleTo::create(kStepTimes[i], scales[i]));
    if (afterBounce) steps.push_back(eng::CallFunc::create(std::move(afterBounce)));
    return eng::Sequence::create(steps);
}

}  // namespace

eng::FiniteTimeAction* PressBounce::create(std::function<void()> afterBounce) {
    return bounce({1.3f, 0.5f, 1.0f, 0.7f, 1.0f}, std::move(afterBounce));
}

eng::FiniteTimeAction* PressBounce::createGame(std::function<void()> afterBounce) {
    return bounce({1.45f, 0.65f, 1.15f, 0.85f, 1.0f}, std::move(afterBounce));
}
