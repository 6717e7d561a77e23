/*
 * Interpolates a timer's percentage linearly, starting from the value it has when the action
 * starts.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/nodes/ProgressTimer.h"

namespace eng {

ProgressTo* ProgressTo::create(float duration, float percentage) { return make<ProgressTo>(duration, percentage); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _timer = dynamic_cast<ProgressTimer*>(target);
    // For a target of another class _timer is null, and update does nothing.
    if (_timer) _from = _timer->getPercentage();
}

void ProgressTo::update(float t) {
    if (_timer) _timer->setPercentage(_from + (_to - _from) * t);
}

}  // namespace eng
