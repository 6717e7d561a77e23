#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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
    if (_frameOpen) timer->setInFrame = _frame;
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    for (auto& t : _timers)
        if (t->target == target && t->key == key) markRemoved(*t);
    if (!_updating) compact();
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    bool any = false;
    for (auto& t : _timers) {
        if (t->target == target) {
            markRemoved(*t);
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

void Scheduler::beginFrame() {
    ++_frame;
    _frameOpen = true;
}

void Scheduler::update(float dt) {
    _updating = true;
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* t = _timers[i].get();
        if (t->removed || !t->target->isRunning()) continue;
        // Set after this frame's time had passed: its time starts now.
        if (t->setInFrame == _frame && _frameOpen) continue;
        t->elapsed += dt;
        t->sinceTick += dt;
        // The first tick waits for the delay when one is given, else one interval.
        const double due = (t->ticks == 0 && t->delay > 0) ? t->delay : t->interval;
        if (t->elapsed + 1e-6 < due) continue;
        const float sinceLast = static_cast<float>(t->sinceTick);
        t->sinceTick = 0;
        // Later ticks stay on the grid of intervals from the first, however the frames fall.
        t->elapsed = t->interval > 0 ? std::fmod(t->elapsed - due, static_cast<double>(t->interval)) : 0;
        ++t->ticks;
        const bool last = t->repeat != REPEAT_FOREVER && t->ticks > t->repeat;
        if (last) markRemoved(*t);
        // The callback may unschedule this timer or schedule others: entries stay put until compact.
        t->callback(sinceLast);
    }
    _updating = false;
    _frameOpen = false;
    compact();
}

void Scheduler::markRemoved(Timer& timer) {
    timer.removed = true;
    _anyRemoved = true;
}

// A callback may hold the last reference to a node with timers of its own, whose
// destructor unschedules them: timers leave the list first and are destroyed only once
// the list is consistent again, and what their destruction marks goes in the next round.
void Scheduler::compact() {
    if (_compacting) return;
    _compacting = true;
    while (_anyRemoved) {
        _anyRemoved = false;
        auto dropped = std::stable_partition(_timers.begin(), _timers.end(), [](const auto& t) { return !t->removed; });
        std::vector<std::unique_ptr<Timer>> released(std::make_move_iterator(dropped),
                                                     std::make_move_iterator(_timers.end()));
        _timers.erase(dropped, _timers.end());
    }
    _compacting = false;
}

void Scheduler::clear() {
    for (auto& t : _timers) markRemoved(*t);
    if (!_updating) compact();
}

}  // namespace eng
