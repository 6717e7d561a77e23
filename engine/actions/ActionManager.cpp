#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace eng {

ActionManager::~ActionManager() { clear(); }

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    ++target->_actionCount;
    _entries.push_back({action, target, false, false});
    ++_live;
}

// A natural end comes through here too, after stop(), so the action counts as cancelled until its
// next start clears the flag.
void ActionManager::markRemoved(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    _anyRemoved = true;
    entry.action->cancel();
    --entry.target->_actionCount;
    --_live;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& e : _entries)
        if (e.action == action && !e.removed) markRemoved(e);
    // During an update the entries must keep their indexes, and the action being stepped its
    // reference, so the compaction waits for the end of the frame.
    if (!_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target || target->_actionCount == 0) return;
    for (auto& e : _entries)
        if (e.target == target && !e.removed) markRemoved(e);
    if (!_updating) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& e : _entries) {
        if (e.target == target && !e.removed && e.action->getTag() == tag) {
            markRemoved(e);
            break;
        }
    }
    if (!_updating) compact();
}

void ActionManager::update(float dt) {
    _updating = true;
    // Actions started during this frame wait for the next one.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = _entries[i];
        if (e.removed || !e.target->isRunning()) continue;
        Action* action = e.action;
        if (!e.started) {
            e.started = true;
            action->startWithTarget(e.target);
        }
        const bool done = action->stepAndCheckDone(dt);
        // The step may have started actions (reallocating) or removed this one.
        Entry& after = _entries[i];
        if (!after.removed && done) {
            action->stop();
            markRemoved(after);
        }
    }
    _updating = false;
    compact();
}

void ActionManager::compact() {
    // A removal made by a destructor during the releases returns here, leaving _released untouched
    // while it is being walked.
    if (_compacting || !_anyRemoved) return;
    _compacting = true;
    // What the releases below stop waits for the next compaction.
    _anyRemoved = false;
    size_t kept = 0;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].removed) {
            _released.push_back(_entries[i]);
        } else {
            _entries[kept++] = _entries[i];
        }
    }
    _entries.resize(kept);
    // Released only once the entries are consistent: a destructor may start or stop actions.
    for (size_t i = 0; i < _released.size(); ++i) {
        _released[i].action->release();
        _released[i].target->release();
    }
    _released.clear();
    _compacting = false;
}

void ActionManager::clear() {
    for (auto& e : _entries) markRemoved(e);
    compact();
}

}  // namespace eng
