#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
    _cancelled = false;  // a stopped action may be run again
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
}

bool FiniteTimeAction::isDone() const { return _elapsed >= _duration - kActionTimeEpsilon; }

void FiniteTimeAction::step(float dt) {
    _elapsed += dt;
    float t = _duration > 0 ? static_cast<float>(std::min(1.0, _elapsed / _duration)) : 1.0f;
    if (isDone()) t = 1.0f;
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _executed = false;
}

void ActionInstant::update(float) {
    if (_executed) return;
    _executed = true;
    execute();
}

}  // namespace eng
