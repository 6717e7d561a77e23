#include "engine/actions/Composites.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {
namespace {
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float sum = 0;
    for (auto* a : actions) sum += a->getDuration();
    return sum;
}
float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (auto* a : actions) longest = std::max(longest, a->getDuration());
    return longest;
}
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (auto* a : actions)
        if (a) kept.push_back(a);
    return kept;
}
void retainAll(const std::vector<FiniteTimeAction*>& actions) {
    for (auto* a : actions) a->retain();
}
void releaseAll(const std::vector<FiniteTimeAction*>& actions) {
    for (auto* a : actions) a->release();
}
void cancelAll(const std::vector<FiniteTimeAction*>& actions) {
    for (auto* a : actions) a->cancel();
}
}  // namespace

// --- Sequence ---

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence(withoutNulls(actions));
    s->autorelease();
    return s;
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(totalDuration(actions)), _actions(actions) {
    retainAll(_actions);
    float start = 0;
    for (auto* a : _actions) {
        _starts.push_back(start);
        start += a->getDuration();
    }
}

Sequence::~Sequence() { releaseAll(_actions); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::cancel() {
    ActionInterval::cancel();
    cancelAll(_actions);
}

void Sequence::update(float t) {
    const double now = t >= 1.0f ? _duration : static_cast<double>(t) * _duration;
    Node* target = _target;
    while (_current < _actions.size()) {
        FiniteTimeAction* child = _actions[_current];
        if (!_currentStarted) {
            child->startWithTarget(target);
            _currentStarted = true;
        }
        const double start = _starts[_current];
        const double end = start + child->getDuration();
        if (t < 1.0f && now < end - kActionTimeEpsilon) {
            child->update(child->getDuration() > 0 ? static_cast<float>(std::max(0.0, now - start) / child->getDuration())
                                                   : 1.0f);
            return;
        }
        child->update(1.0f);
        if (isCancelled()) return;
        child->stop();
        _currentStarted = false;
        ++_current;
    }
}

// --- Spawn ---

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn(withoutNulls(actions));
    s->autorelease();
    return s;
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(longestDuration(actions)), _actions(actions), _finished(actions.size(), false) {
    retainAll(_actions);
}

Spawn::~Spawn() { releaseAll(_actions); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < _actions.size(); ++i) {
        _finished[i] = false;
        _actions[i]->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i]) _actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::cancel() {
    ActionInterval::cancel();
    cancelAll(_actions);
}

void Spawn::update(float t) {
    const double now = t >= 1.0f ? _duration : static_cast<double>(t) * _duration;
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* child = _actions[i];
        const double d = child->getDuration();
        if (t >= 1.0f || now >= d - kActionTimeEpsilon) {
            child->update(1.0f);
            if (isCancelled()) return;
            child->stop();
            _finished[i] = true;
        } else {
            child->update(static_cast<float>(now / d));
            if (isCancelled()) return;
        }
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* r = new Repeat(action, times);
    r->autorelease();
    return r;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), _inner(action), _times(times) {
    _inner->retain();
}

Repeat::~Repeat() { _inner->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerStarted = false;
}

void Repeat::stop() {
    if (_innerStarted) _inner->stop();
    _innerStarted = false;
    ActionInterval::stop();
}

void Repeat::cancel() {
    ActionInterval::cancel();
    _inner->cancel();
}

void Repeat::update(float t) {
    const double round = _inner->getDuration();
    const double now = t >= 1.0f ? _duration : static_cast<double>(t) * _duration;
    Node* target = _target;
    while (_completed < _times) {
        if (!_innerStarted) {
            _inner->startWithTarget(target);
            _innerStarted = true;
        }
        const double roundStart = round * _completed;
        if (t < 1.0f && now < roundStart + round - kActionTimeEpsilon) {
            _inner->update(static_cast<float>((now - roundStart) / round));
            return;
        }
        _inner->update(1.0f);
        if (isCancelled()) return;
        _inner->stop();
        _innerStarted = false;
        ++_completed;
    }
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever(action);
    r->autorelease();
    return r;
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : _inner(action) {
    _inner->retain();
}

RepeatForever::~RepeatForever() { _inner->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::cancel() {
    Action::cancel();
    _inner->cancel();
}

void RepeatForever::step(float dt) {
    Node* target = _target;
    _inner->step(dt);
    // A round of zero length repeats once a frame, never in a loop within one frame.
    while (_inner->isDone() && !isCancelled()) {
        double leftover = _inner->getElapsed() - _inner->getDuration();
        _inner->stop();
        _inner->startWithTarget(target);
        if (_inner->getDuration() <= 0 || leftover <= kActionTimeEpsilon) return;
        _inner->step(static_cast<float>(leftover));
    }
}

}  // namespace eng
