#include "engine/actions/Composites.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {
namespace {
double totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    double sum = 0;
    for (auto* a : actions) sum += a->getExactDuration();
    return sum;
}
double longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    double longest = 0;
    for (auto* a : actions) longest = std::max(longest, a->getExactDuration());
    return longest;
}
// A composite driven through update(t) by an ease: its end at t = 1 or beyond.
double elapsedAt(float t, double duration) { return t >= 1.0f ? duration : static_cast<double>(t) * duration; }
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
    double start = 0;
    for (auto* a : _actions) {
        _starts.push_back(start);
        start += a->getExactDuration();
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

void Sequence::update(float t) { updateToElapsed(elapsedAt(t, _duration)); }

void Sequence::updateToElapsed(double now) {
    const bool atEnd = isAtEnd(now);
    Node* target = _target;
    while (_current < _actions.size()) {
        FiniteTimeAction* child = _actions[_current];
        if (!_currentStarted) {
            child->startWithTarget(target);
            _currentStarted = true;
        }
        const double start = _starts[_current];
        const double length = child->getExactDuration();
        if (!atEnd && now < start + length - kActionTimeEpsilon) {
            child->updateToElapsed(std::max(0.0, now - start));
            return;
        }
        child->updateToElapsed(length);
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

void Spawn::update(float t) { updateToElapsed(elapsedAt(t, _duration)); }

void Spawn::updateToElapsed(double now) {
    const bool atEnd = isAtEnd(now);
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* child = _actions[i];
        const double length = child->getExactDuration();
        if (atEnd || now >= length - kActionTimeEpsilon) {
            child->updateToElapsed(length);
            if (isCancelled()) return;
            child->stop();
            _finished[i] = true;
        } else {
            child->updateToElapsed(now);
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
    : ActionInterval(action->getExactDuration() * times), _inner(action), _times(times) {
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

void Repeat::update(float t) { updateToElapsed(elapsedAt(t, _duration)); }

void Repeat::updateToElapsed(double now) {
    const double round = _inner->getExactDuration();
    const bool atEnd = isAtEnd(now);
    Node* target = _target;
    while (_completed < _times) {
        if (!_innerStarted) {
            _inner->startWithTarget(target);
            _innerStarted = true;
        }
        const double roundStart = round * _completed;
        if (!atEnd && now < roundStart + round - kActionTimeEpsilon) {
            _inner->updateToElapsed(now - roundStart);
            return;
        }
        _inner->updateToElapsed(round);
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
        double leftover = _inner->getElapsed() - _inner->getExactDuration();
        _inner->stop();
        _inner->startWithTarget(target);
        if (_inner->getExactDuration() <= 0 || leftover <= kActionTimeEpsilon) return;
        _inner->advance(leftover);
    }
}

}  // namespace eng
