#pragma once
// The factories' common last step: the caller receives the new action from the
// autorelease pool, typed as what it made.
namespace eng {

template <typename T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

}  // namespace eng
