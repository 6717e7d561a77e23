#pragma once
// Delivers touches and keys. Order: fixed priorities below zero (lowest first), then
// node listeners in reverse drawing order (later-drawn and children first), then fixed
// priorities above zero. Listeners of nodes that are not running get nothing.
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/KeyCode.h"

namespace eng {

class Event;
class EventListener;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher {
public:
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for node listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    size_t listenerCount() const;

    // Switched off while a transition runs.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Platform input, touch locations in design points. A touch that begins is taken when a
    // listener claims it. A touch the system cancels reaches its claimers' onTouchCancelled
    // instead of onTouchEnded, and is over as an ended one is.
    bool touchBegan(int id, const Vec2& location, const Vec2& locationInView);
    void touchMoved(int id, const Vec2& location, const Vec2& locationInView);
    void touchEnded(int id, const Vec2& location, const Vec2& locationInView);
    void touchCancelled(int id, const Vec2& location, const Vec2& locationInView);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct ActiveTouch {
        Touch* touch = nullptr;
        std::vector<EventListenerTouchOneByOne*> claimers;
    };
    template <typename T>
    std::vector<T*> ordered() const;
    using KeyHandler = std::function<void(KeyCode, Event*)>;
    void dispatchKey(KeyCode key, KeyHandler EventListenerKeyboard::*handler);
    void forward(int id, Phase phase, const Vec2& location, const Vec2& locationInView);
    void releaseTouch(int id);
    bool live(const EventListener* listener) const;

    std::vector<EventListener*> _listeners;
    std::map<int, ActiveTouch> _touches;
    bool _enabled = true;
};

}  // namespace eng
