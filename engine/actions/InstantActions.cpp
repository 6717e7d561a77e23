#include "engine/actions/InstantActions.h"

#include "engine/actions/ActionCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

Place* Place::create(const Vec2& position) { return autoreleased(new Place(position)); }
void Place::execute() { _target->setPosition(_position); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return autoreleased(new RemoveSelf(cleanup)); }
void RemoveSelf::execute() { _target->removeFromParentAndCleanup(_cleanup); }

CallFunc* CallFunc::create(std::function<void()> callback) { return autoreleased(new CallFunc(std::move(callback))); }
void CallFunc::execute() {
    if (_callback) _callback();
}

}  // namespace eng
