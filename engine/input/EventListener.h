#pragma once
// Listeners: one-by-one touches (claimed on began, the rest of the touch goes to the
// claimer) and keys. A listener belongs to a node (scene-graph priority) or has a
// fixed priority; it is removed with its node's cleanup.
#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/KeyCode.h"

namespace eng {

class Event;
class Node;
class Touch;

class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

protected:
    friend class EventDispatcher;
    EventListener() = default;

    Node* _node = nullptr;
    int _fixedPriority = 0;
    bool _enabled = true;
    bool _registered = false;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool _swallow = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

// What a handler receives beside the touch or key; the screens read nothing of it.
class Event {};

}  // namespace eng
