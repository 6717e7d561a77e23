#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace eng {
namespace {
// Gives each insertion or reordering a higher number, which breaks ties between siblings of equal
// z order.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A node released without cleanup must not leave timers or listeners behind.
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    // A child held elsewhere outlives this node, so its parent pointer is cleared before the
    // reference is dropped. No exit or cleanup calls are made here.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
}

Node* Node::create() { return make<Node>(); }

// --- hierarchy ---

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child == this) return;
    // A node has one parent at a time; to move it, remove it from the old one first.
    if (child->_parent) {
        log("addChild: node already has a parent");
        return;
    }
    insertChild(child, localZOrder);
    // The parent is already on stage, so the child gets both entering calls at once, after it has
    // been linked in.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
    // The child's displayed values may date from before it had this parent, so they are worked out
    // again from the parent's.
    if (_cascadeOpacity) child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColor) child->updateDisplayedColor(_displayedColor);
}

void Node::insertChild(Node* child, int localZOrder) {
    // Balanced by the release() in detachChild() or in the destructor.
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextArrival();
    _children.push_back(child);
    _childrenNeedSort = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) {
        log("removeChild: node is not a child of this node");
        return;
    }
    // Taken off the list before the exit handlers run, so a handler that removes the same child
    // again finds nothing to detach.
    _children.erase(it);
    detachChild(child, cleanup);
}

// The order matters: the exit calls and cleanup still see the parent, and release() comes last
// because it may destroy the child. Without cleanup, actions and timers stay registered, so the
// node can be added again and carry on.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // The list is emptied first, so handlers that add or remove children of this node do not
    // disturb the loop.
    children.swap(_children);
    for (Node* child : children) detachChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // INVALID_TAG stands for no tag, so it finds nothing, even among children that carry it.
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child) return;
    if (child->_parent != this) {
        log("reorderChild: node is not a child of this node");
        return;
    }
    child->_localZOrder = localZOrder;
    // A fresh number puts the child after its siblings of the same z order, even when its own z
    // has not changed.
    child->_orderOfArrival = nextArrival();
    _childrenNeedSort = true;
}

void Node::setLocalZOrder(int z) {
    // Goes through the parent so that its child list is marked for sorting; without a parent there
    // is nothing to sort.
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

// Orders by z, then by arrival. With z orders 1, 0, 0 added in that turn, the second child comes
// first, then the third, then the first.
void Node::sortChildren() {
    if (!_childrenNeedSort) return;
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _childrenNeedSort = false;
}

// --- transform ---

void Node::setPosition(const Vec2& position) { _position = position; }

void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setContentSize(const Size& size) { _contentSize = size; }

// Maps a point (x, y) to (a*x + c*y + tx, b*x + d*y + ty). At rotation 90 and scale 1, a and d are
// about 0, b is -1 and c is 1, so (1, 0) turns to (0, -1), a clockwise quarter turn.
AffineTransform Node::getNodeToParentTransform() const {
    const float radians = _rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // Clockwise rotation for positive angles, applied after scaling.
    AffineTransform t{c * _scaleX, -s * _scaleX, s * _scaleY, c * _scaleY, _position.x, _position.y};
    // Shifts the origin so that the anchor point lands on the position. A 100 by 40 node anchored
    // at (0.5, 0.5) and placed at (200, 100), unrotated and unscaled, has its origin at (150, 80).
    if (!_ignoreAnchorPointForPosition) {
        Vec2 anchor = getAnchorPointInPoints();
        t.tx -= t.a * anchor.x + t.c * anchor.y;
        t.ty -= t.b * anchor.x + t.d * anchor.y;
    }
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest transform
    // first and the root's last.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

// --- appearance ---

bool Node::isVisibleOnScreen() const {
    for (const Node* node = this; node; node = node->_parent)
        if (!node->_visible) return false;
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    // A parent that does not cascade counts as fully opaque, so the node shows its own opacity.
    uint8_t parentOpacity = (_parent && _parent->_cascadeOpacity) ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Scales one by the other in int, so the product cannot overflow a byte: 128 under 128 gives
    // 16384 / 255 = 64, rounded down.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacity)
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    // Children are updated in both cases: switching cascading off passes 255, which returns them
    // to their own opacity.
    for (Node* child : _children) child->updateDisplayedOpacity(enabled ? _displayedOpacity : 255);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    // White is the neutral parent colour, as multiplying by 255 / 255 leaves each channel
    // unchanged.
    Color3B parentColor = (_parent && _parent->_cascadeColor) ? _parent->_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = {static_cast<uint8_t>(_realColor.r * parentColor.r / 255),
                       static_cast<uint8_t>(_realColor.g * parentColor.g / 255),
                       static_cast<uint8_t>(_realColor.b * parentColor.b / 255)};
    if (_cascadeColor)
        for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    // Passing white when cascading is switched off removes this node's tint from the children.
    for (Node* child : _children) child->updateDisplayedColor(enabled ? _displayedColor : Color3B::WHITE);
}

// --- lifecycle ---

// Children may be added or removed by a child's handler: walk a held snapshot and skip
// those that have left meanwhile.
template <typename Fn>
void Node::forEachChildSafely(Fn&& fn) {
    std::vector<Node*> children = _children;
    // All children are held before the first handler runs, since it may remove a sibling whose
    // turn is still to come.
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->_parent == this) fn(child);
        child->release();
    }
}

void Node::onEnter() {
    _running = true;
    forEachChildSafely([](Node* child) {
        if (!child->_running) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChildSafely([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChildSafely([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first, so a child added by an exit handler is not entered under a parent that is
    // leaving.
    _running = false;
    forEachChildSafely([](Node* child) {
        if (child->_running) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    // Goes down the whole subtree, so cleaning up one node also ends the actions, timers and
    // listeners of its descendants.
    for (Node* child : _children) child->cleanup();
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    // With a count of zero the manager has nothing for this node, so the call is spared.
    if (_actionCount) Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) {
    if (_actionCount) Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const { return _actionCount; }

// --- timers ---

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, REPEAT_FOREVER, 0, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(this, std::move(callback), interval, repeat, delay, key);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    // Interval 0 and repeat 0 leave the delay as the only wait.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() {
    // The update timer is an ordinary one under the key "__update", which unscheduleUpdate() also
    // uses, so other timers of the node need different keys. The lambda holds a plain pointer to
    // the node; the destructor removes the timer before that pointer goes stale.
    Director::getInstance()->getScheduler()->schedule(
        this, [this](float dt) { update(dt); }, 0, REPEAT_FOREVER, 0, "__update");
}

void Node::visit(std::vector<const Node*>& drawn) const {
    // An invisible node hides its whole subtree, whatever the children's own flags say.
    if (!_visible) return;
    const_cast<Node*>(this)->sortChildren();
    size_t i = 0;
    // Children with negative z go before the node and the rest after it: with z orders -1, 0 and 2
    // the list gets -1, this node, 0, 2. The split at the first z of 0 or more relies on the sort
    // just above.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) _children[i]->visit(drawn);
    drawn.push_back(this);
    for (; i < _children.size(); ++i) _children[i]->visit(drawn);
}

}  // namespace eng
