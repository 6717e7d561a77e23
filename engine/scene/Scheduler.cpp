#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace eng {

void Scheduler::schedule(Node* target, Callback callback, float interval, unsigned repeat, float delay,
                         const std::string& key) {
    if (!target || !callback) return;
    unschedule(target, key);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    for (auto& t : _timers)
        if (t->target == target && t->key == key) t->removed = true;
    if (!_updating) compact();
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    bool any = false;
    for (auto& t : _timers) {
        if (t->target == target) {
            t->removed = true;
            any = true;
        }
    }
    if (any && !_updating) compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    for (const auto& t : _timers)
        if (t->target == target && t->key == key && !t->removed) return true;
    return false;
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(_timers.begin(), _timers.end(), [](auto& t) { return !t->removed; }));
}

void Scheduler::update(float dt) {
    _updating = true;
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* t = _timers[i].get();
        if (t->removed || t->target->isPausedForUpdates()) continue;
        t->elapsed += dt;
        // The first tick waits for the delay when one is given, else one interval.
        const double due = (t->ticks == 0 && t->delay > 0) ? t->delay : t->interval;
        if (t->elapsed + 1e-6 < due) continue;
        const float sinceLast = static_cast<float>(t->elapsed);
        t->elapsed = 0;
        ++t->ticks;
        const bool last = t->repeat != REPEAT_FOREVER && t->ticks > t->repeat;
        if (last) t->removed = true;
        // The callback may unschedule this timer or schedule others: entries stay put until compact.
        t->callback(sinceLast);
    }
    _updating = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(_timers, [](const std::unique_ptr<Timer>& t) { return t->removed; });
}

void Scheduler::clear() {
    for (auto& t : _timers) t->removed = true;
    if (!_updating) compact();
}

}  // namespace eng
