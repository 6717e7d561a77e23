#pragma once
// A step that runs after a delay: the building block of the screens' timelines.
#include <functional>
#include <utility>

#include "engine/actions/Actions.h"

inline eng::FiniteTimeAction* afterDelay(float seconds, std::function<void()> step) {
    return eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(step))});
}
