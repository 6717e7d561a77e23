#pragma once
// A composite's shortcut to the action that runs at the bottom of its chain of running
// children (a sequence's step, a repeat's round, and so on down). A frame that ends no
// child on the way goes straight there, doing the same arithmetic each level would.
// The composite follows the chain again after every frame that took the long way, and
// forgets it when it starts or stops: nothing below changes in between, as only the
// long way and stopping end or start a child.
#include <algorithm>

#include "engine/actions/Action.h"

namespace eng {

class RunningPath {
public:
    // False, with nothing done, when there is no shortcut or a child on the way is due to end.
    bool drive(double now) const {
        if (!_end) return false;
        for (int i = 0; i < _depth; ++i) {
            const FiniteTimeAction::Placement& place = _places[i];
            if (!(now < place.limit)) return false;
            now = std::max(place.floor, now - place.start);
        }
        _end->updateToElapsed(now);
        return true;
    }
    // A composite's frame: the shortcut, or else its long way and then the chain again.
    template <typename LongWay>
    void driveOr(double now, const FiniteTimeAction& top, LongWay&& longWay) {
        if (drive(now)) return;
        longWay(now);
        follow(top);
    }
    // The chain as it is now below `top`; no shortcut when it is deeper than kept here.
    void follow(const FiniteTimeAction& top);
    void forget() { _end = nullptr; }

private:
    static constexpr int kMaxDepth = 4;

    FiniteTimeAction::Placement _places[kMaxDepth];
    int _depth = 0;
    FiniteTimeAction* _end = nullptr;
};

}  // namespace eng
