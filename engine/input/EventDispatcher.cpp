/*
 * Keeps the registered listeners, with one reference to each, and a record of each touch under way
 * with the listeners that claimed it. A new touch is offered to the listeners in order; its moves
 * and its end then go to the claimers alone, and the record goes with the end. Keys have no
 * claims, so one listener cannot keep a key from the next. Handlers may add or remove listeners
 * during a dispatch, so each dispatch walks its own list and asks live() again before each call.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace {
// Drawing order of every node under root, visible or not: negative z children, the
// node, then the rest.
void drawingOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    // The first loop stops at the first child whose z is not negative, so the children must be in
    // z order by then. With children at z -1 and 2, the numbers are 0 for the first, 1 for the
    // node and 2 for the last.
    node->sortChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) drawingOrder(children[i], order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) drawingOrder(children[i], order);
}

// Holds a reference to each listener for the length of one dispatch.
template <typename T>
struct Held {
    std::vector<T*> items;
    explicit Held(std::vector<T*> v) : items(std::move(v)) {
        // A handler may remove a listener, even its own, and the dispatcher's reference may be the
        // last one. Without this one the loop could go on with a freed object.
        for (auto* l : items) l->retain();
    }
    ~Held() {
        for (auto* l : items) l->release();
    }
};
}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener that is already registered stays as it is, so it is listed and retained once and
    // keeps its first node or priority.
    if (!listener || !node || listener->_registered) return;
    listener->retain();
    // The node is not retained. The listener has to be removed before its node is freed, since
    // live() and ordered() use this pointer.
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_registered = true;
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0 || listener->_registered) return;
    listener->retain();
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    listener->_registered = true;
    _listeners.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    _listeners.erase(it);
    // Claimers are plain pointers with no reference of their own, so the listener must leave every
    // touch under way before it is released.
    for (auto& [id, active] : _touches) std::erase(active.claimers, listener);
    listener->_registered = false;
    listener->_node = nullptr;
    // Comes last, as it may free the listener.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Collected first, because removing a listener erases from the list this loop walks.
    std::vector<EventListener*> doomed;
    for (auto* l : _listeners)
        if (l->_node == node) doomed.push_back(l);
    for (auto* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    while (!_listeners.empty()) removeEventListener(_listeners.back());
    for (auto& [id, active] : _touches) delete active.touch;
    _touches.clear();
}

size_t EventDispatcher::listenerCount() const { return _listeners.size(); }

bool EventDispatcher::live(const EventListener* listener) const {
    // A listener taken off or disabled by an earlier handler in the same dispatch is passed over
    // from then on.
    if (!listener->_registered || !listener->_enabled) return false;
    return !listener->_node || listener->_node->isRunning();
}

template <typename T>
std::vector<T*> EventDispatcher::ordered() const {
    std::vector<T*> fixedLow, graph, fixedHigh;
    for (auto* l : _listeners) {
        auto* typed = dynamic_cast<T*>(l);
        if (!typed) continue;
        if (l->_node)
            graph.push_back(typed);
        else if (l->_fixedPriority < 0)
            fixedLow.push_back(typed);
        else
            fixedHigh.push_back(typed);
    }
    // The sorts are stable, so equal priorities keep the order they were added in. Priorities 5,
    // -1, 1 and -2 with one node listener come out as -2, -1, the node, 1, 5.
    auto byPriority = [](const T* a, const T* b) { return a->_fixedPriority < b->_fixedPriority; };
    std::stable_sort(fixedLow.begin(), fixedLow.end(), byPriority);
    std::stable_sort(fixedHigh.begin(), fixedHigh.end(), byPriority);
    if (!graph.empty()) {
        std::unordered_map<const Node*, size_t> order;
        // The whole scene is walked and numbered afresh for each dispatch that has a node listener
        // of the wanted type, so changes in z order count at once.
        if (Scene* scene = Director::getInstance()->getRunningScene()) drawingOrder(scene, order);
        // Nodes outside the running scene are not running and get nothing anyway.
        std::stable_sort(graph.begin(), graph.end(), [&](const T* a, const T* b) {
            auto ia = order.find(a->_node), ib = order.find(b->_node);
            size_t oa = ia == order.end() ? 0 : ia->second, ob = ib == order.end() ? 0 : ib->second;
            // The higher number was drawn later and goes first.
            return oa > ob;
        });
    }
    fixedLow.insert(fixedLow.end(), graph.begin(), graph.end());
    fixedLow.insert(fixedLow.end(), fixedHigh.begin(), fixedHigh.end());
    return fixedLow;
}

bool EventDispatcher::touchBegan(int id, const Vec2& location, const Vec2& locationInView) {
    if (!_enabled) return false;
    // A touch that begins under an id still in use replaces the old one, whose claimers hear no
    // more of it.
    releaseTouch(id);
    ActiveTouch& active = _touches[id];
    active.touch = new Touch(id, location, locationInView);
    Held<EventListenerTouchOneByOne> held(ordered<EventListenerTouchOneByOne>());
    Event event;
    for (auto* l : held.items) {
        if (!live(l) || !l->onTouchBegan) continue;
        // Looked up again on each turn, since a handler may have ended the touch or removed all
        // listeners, which frees it.
        Touch* touch = _touches.count(id) ? _touches[id].touch : nullptr;
        if (!touch) return false;
        bool claimed = l->onTouchBegan(touch, &event);
        // A listener that removed itself while claiming is not recorded, as nothing would take its
        // pointer out again; the touch goes on to the next one.
        if (claimed && l->_registered) {
            auto it = _touches.find(id);
            if (it == _touches.end()) return false;
            it->second.claimers.push_back(l);
            // Without swallowing, several listeners can claim the same touch.
            if (l->isSwallowTouches()) break;
        }
    }
    auto it = _touches.find(id);
    const bool taken = it != _touches.end() && !it->second.claimers.empty();
    // An unclaimed touch is forgotten here, so its later moves and its end find no record in
    // forward().
    if (it != _touches.end() && !taken) releaseTouch(id);
    return taken;
}

void EventDispatcher::touchMoved(int id, const Vec2& location, const Vec2& locationInView) {
    forward(id, Phase::Moved, location, locationInView);
}

void EventDispatcher::touchEnded(int id, const Vec2& location, const Vec2& locationInView) {
    forward(id, Phase::Ended, location, locationInView);
}

void EventDispatcher::touchCancelled(int id, const Vec2& location, const Vec2& locationInView) {
    forward(id, Phase::Cancelled, location, locationInView);
}

void EventDispatcher::forward(int id, Phase phase, const Vec2& location, const Vec2& locationInView) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return;
    // A touch that began before input was switched off ends without reaching anyone.
    if (!_enabled) {
        // A move leaves the record in place, so the claimers hear the rest of the touch if input
        // comes back on before it ends.
        if (phase != Phase::Moved) releaseTouch(id);
        return;
    }
    Touch* touch = it->second.touch;
    touch->moveTo(location, locationInView);
    // A copy of the claimers, because removeEventListener() edits the original while handlers run.
    Held<EventListenerTouchOneByOne> held(it->second.claimers);
    Event event;
    for (auto* l : held.items) {
        if (!live(l)) continue;
        auto& handler = phase == Phase::Moved   ? l->onTouchMoved
                        : phase == Phase::Ended ? l->onTouchEnded
                                                : l->onTouchCancelled;
        if (handler) handler(touch, &event);
    }
    // Frees the touch only after the handlers have had it; they must not keep the pointer beyond
    // the end.
    if (phase != Phase::Moved) releaseTouch(id);
}

void EventDispatcher::releaseTouch(int id) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return;
    delete it->second.touch;
    _touches.erase(it);
}

void EventDispatcher::keyPressed(KeyCode key) { dispatchKey(key, &EventListenerKeyboard::onKeyPressed); }

void EventDispatcher::keyReleased(KeyCode key) { dispatchKey(key, &EventListenerKeyboard::onKeyReleased); }

// The member pointer picks the pressed or the released callback, so both share one loop.
void EventDispatcher::dispatchKey(KeyCode key, KeyHandler EventListenerKeyboard::*handler) {
    if (!_enabled) return;
    Held<EventListenerKeyboard> held(ordered<EventListenerKeyboard>());
    Event event;
    for (auto* l : held.items) {
        auto& callback = l->*handler;
        if (!live(l) || !callback) continue;
        callback(key, &event);
    }
}

}  // namespace eng
