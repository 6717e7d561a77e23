#pragma once
// Per-node timers and per-frame updates. A timer of interval T ticks at multiples of T
// from the moment it was scheduled, to the frame: a tick's leftover time counts toward
// the next, and a timer set during a frame's steps (from an action or a timer) counts
// from that frame's time on. Timers of nodes that are not running wait and do not
// count time. Unscheduling from inside a callback is safe: the entry is
// marked and dropped after the frame; dropping entries is safe from their own destructors.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;

    // Replaces a timer of the same target and key.
    void schedule(Node* target, Callback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(const Node* target, const std::string& key);
    void unscheduleAllForTarget(const Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    size_t timerCount() const;
    // The frame's time has passed; its actions step next, then update runs.
    void beginFrame();
    void update(float dt);
    void clear();

private:
    struct Timer {
        Node* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;  // ticks after the first
        float delay;
        double elapsed = 0;    // toward the next tick
        double sinceTick = 0;  // what the callback is told
        unsigned ticks = 0;
        unsigned long setInFrame = 0;  // the open frame it was scheduled in, if any
        bool removed = false;
    };
    void markRemoved(Timer& timer);
    void compact();

    std::vector<std::unique_ptr<Timer>> _timers;
    unsigned long _frame = 0;
    bool _frameOpen = false;
    bool _anyRemoved = false;  // since the last compaction
    bool _updating = false;
    bool _compacting = false;
};

}  // namespace eng
