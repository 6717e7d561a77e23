/*
 * Walks down the running children and stores each one's placement for drive() to replay.
 */
#include "engine/actions/RunningPath.h"

namespace eng {

void RunningPath::follow(const FiniteTimeAction& top) {
    // Cleared first, so the early return for too deep a chain leaves no shortcut.
    _end = nullptr;
    _depth = 0;
    FiniteTimeAction* end = nullptr;
    FiniteTimeAction::Placement place;
    for (const FiniteTimeAction* at = &top; FiniteTimeAction* child = at->runningChild(place); at = child) {
        if (_depth == kMaxDepth) return;
        _places[_depth++] = place;
        end = child;
    }
    _end = end;
}

}  // namespace eng
