/*
 * Each action applies its one stored effect when executed: a position, a removal or a callback.
 */
#include "engine/actions/InstantActions.h"

#include "engine/nodes/Node.h"

namespace eng {

Place* Place::create(const Vec2& position) { return make<Place>(position); }
void Place::execute() { _target->setPosition(_position); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return make<RemoveSelf>(cleanup); }
void RemoveSelf::execute() { _target->removeFromParentAndCleanup(_cleanup); }

CallFunc* CallFunc::create(std::function<void()> callback) { return make<CallFunc>(std::move(callback)); }
void CallFunc::execute() {
    // Calling an empty std::function would throw std::bad_function_call, so an empty one is
    // skipped.
    if (_callback) _callback();
}

}  // namespace eng
