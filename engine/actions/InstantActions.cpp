/*
 * Each action does its whole work in one execute() call on _target: a property set, a removal or a
 * callback. The create functions pass a new object through autoreleased, so callers get it without
 * a delete to make. An empty callback is skipped, as calling an empty std::function throws.
 */
#include "engine/actions/InstantActions.h"

#include "engine/actions/ActionCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

Place* Place::create(const Vec2& position) { return autoreleased(new Place(position)); }
void Place::execute() { _target->setPosition(_position); }

Show* Show::create() { return autoreleased(new Show()); }
void Show::execute() { _target->setVisible(true); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::execute() { _target->setVisible(false); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
// Reads the visibility when the step runs, not when it is made, so two toggles in a row leave the
// node as it was.
void ToggleVisibility::execute() { _target->setVisible(!_target->isVisible()); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return autoreleased(new RemoveSelf(cleanup)); }
void RemoveSelf::execute() { _target->removeFromParentAndCleanup(_cleanup); }

CallFunc* CallFunc::create(std::function<void()> callback) { return autoreleased(new CallFunc(std::move(callback))); }
void CallFunc::execute() {
    if (_callback) _callback();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return autoreleased(new CallFuncN(std::move(callback)));
}
void CallFuncN::execute() {
    if (_callback) _callback(_target);
}

CallFuncND* CallFuncND::create(std::function<void(Node*, int)> callback, int data) {
    return autoreleased(new CallFuncND(std::move(callback), data));
}
void CallFuncND::execute() {
    if (_callback) _callback(_target, _data);
}

}  // namespace eng
