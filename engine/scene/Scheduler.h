#pragma once
// Per-node timers and per-frame updates. Timers of nodes that are not running (or are
// paused) wait and do not count time. Unscheduling from inside a callback is safe: the
// entry is marked and dropped after the frame.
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
    void update(float dt);
    void clear();

private:
    struct Timer {
        Node* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;   // ticks after the first
        float delay;
        double elapsed = 0;
        unsigned ticks = 0;
        bool removed = false;
    };
    void compact();

    std::vector<std::unique_ptr<Timer>> _timers;
    bool _updating = false;
};

}  // namespace eng
