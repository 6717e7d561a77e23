#pragma once
// Runs every started action once a frame, in the order they were started. Entries live
// in one vector that is compacted in place after a frame that ended or stopped any, so a
// steady frame allocates nothing and costs one visit per running action.
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();

    // Takes a reference to both; the action's first step is in the next update.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    size_t getNumberOfRunningActions() const { return _live; }
    // Actions of nodes that are not running wait.
    void update(float dt);
    // Drops everything (the director's reset between runs).
    void clear();

private:
    struct Entry {
        Action* action;
        Node* target;
        bool started;
        bool removed;
    };
    void markRemoved(Entry& entry);
    void compact();

    std::vector<Entry> _entries;
    std::vector<Entry> _released;  // reused each frame
    size_t _live = 0;
    bool _anyRemoved = false;  // since the last compaction
    bool _updating = false;
    bool _compacting = false;
};

}  // namespace eng
