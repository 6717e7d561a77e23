#include "engine/actions/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    _target = target;
    _cancelled = false;  // a stopped action may be run again
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _executed = false;
}

void ActionInstant::update(float) {
    if (_executed) return;
    // Set before execute(), so an update made from inside it does nothing.
    _executed = true;
    execute();
}

}  // namespace eng
