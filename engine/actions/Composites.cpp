#include "engine/actions/Composites.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"

namespace eng {
namespace {
// A composite driven through update(t) by an ease: its end at t = 1 or beyond.
double elapsedAt(float t, double duration) { return t >= 1.0f ? duration : static_cast<double>(t) * duration; }
// The sum of the steps' lengths, added up in order.
template <typename Steps>
double endOf(const Steps& steps) {
    return steps.empty() ? 0 : steps.back().start + steps.back().action->getExactDuration();
}
template <typename Children>
double longestOf(const Children& children) {
    double longest = 0;
    for (const auto& c : children) longest = std::max(longest, c.action->getExactDuration());
    return longest;
}
}  // namespace

// --- Sequence ---

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) { return createFrom(actions); }

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return createFrom(actions); }

Sequence* Sequence::createFrom(std::span<FiniteTimeAction* const> actions) {
    std::vector<Step> steps;
    steps.reserve(actions.size());
    double start = 0;
    for (auto* a : actions) {
        if (!a) continue;
        steps.push_back({a, start, 0});
        start += a->getExactDuration();
    }
    return make<Sequence>(std::move(steps));
}

// The base class is built before _steps, so endOf() reads the steps before they are moved away.
Sequence::Sequence(std::vector<Step> steps) : ActionInterval(endOf(steps), Drives::Others), _steps(std::move(steps)) {
    for (auto& step : _steps) {
        step.action->retain();
        // A zero-length step gets a limit just before its own start, so it is already over when
        // the clock reaches it.
        step.limit = std::min(step.start + step.action->getExactDuration() - kActionTimeEpsilon,
                              _duration - kActionTimeEpsilon);
    }
}

Sequence::~Sequence() {
    for (auto& step : _steps) step.action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
    _path.forget();
}

void Sequence::stop() {
    // Only the running step is stopped: earlier ones were stopped as they ended, and later ones
    // have not been started in this run.
    if (_currentStarted && _current < _steps.size()) _steps[_current].action->stop();
    _currentStarted = false;
    _path.forget();
    ActionInterval::stop();
}

void Sequence::cancel() {
    ActionInterval::cancel();
    // Goes to every step, running or not; a step's own start clears its flag again.
    for (auto& step : _steps) step.action->cancel();
}

void Sequence::update(float t) { updateToElapsed(elapsedAt(t, _duration)); }

void Sequence::driveToElapsed(double now) {
    _path.driveOr(now, *this, [this](double t) { moveOn(t); });
}

FiniteTimeAction* Sequence::runningChild(Placement& placement) const {
    // Null between steps and after the last one, so _current is a valid index below this line.
    if (!_currentStarted) return nullptr;
    const Step& step = _steps[_current];
    placement = {step.start, step.limit, 0.0};
    return step.action;
}

void Sequence::moveOn(double now) {
    Node* target = _target;
    // With steps of 1, 0 and 2 seconds, a jump to 1.5 ends the first, runs the second whole and
    // puts the third at 0.5, all in one call. An empty sequence falls straight through.
    while (_current < _steps.size()) {
        const Step& step = _steps[_current];
        FiniteTimeAction* child = step.action;
        if (!_currentStarted) {
            child->startWithTarget(target);
            _currentStarted = true;
        }
        if (now < step.limit) {
            // The limit lies a tolerance before the step's end, so the next step can begin a hair
            // early; its time is then held at 0 instead of going negative.
            child->updateToElapsed(std::max(0.0, now - step.start));
            return;
        }
        // Brought to its exact length first, so the step lands on its final value however far the
        // clock has jumped.
        child->updateToElapsed(child->getExactDuration());
        // The step may have run a callback that stopped this sequence; moving on would then start
        // the next step.
        if (isCancelled()) return;
        child->stop();
        _currentStarted = false;
        ++_current;
    }
}

// --- Spawn ---

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) { return createFrom(actions); }

Spawn* Spawn::createFrom(std::span<FiniteTimeAction* const> actions) {
    std::vector<Part> parts;
    parts.reserve(actions.size());
    for (auto* a : actions)
        if (a) parts.push_back({a, 0, false});
    return make<Spawn>(std::move(parts));
}

Spawn::Spawn(std::vector<Part> parts) : ActionInterval(longestOf(parts), Drives::Others), _parts(std::move(parts)) {
    for (auto& part : _parts) {
        part.action->retain();
        // Ends with its own length, and at the latest with the spawn's.
        part.limit = std::min(part.action->getExactDuration() - kActionTimeEpsilon, _duration - kActionTimeEpsilon);
    }
}

Spawn::~Spawn() {
    for (auto& part : _parts) part.action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& part : _parts) {
        part.finished = false;
        // Children of zero length are started here as well, but run and end only at the first
        // drive.
        part.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    // Finished children already had their stop() when they ended, so each gets it once a run.
    for (auto& part : _parts)
        if (!part.finished) part.action->stop();
    ActionInterval::stop();
}

void Spawn::cancel() {
    ActionInterval::cancel();
    for (auto& part : _parts) part.action->cancel();
}

void Spawn::update(float t) { updateToElapsed(elapsedAt(t, _duration)); }

void Spawn::driveToElapsed(double now) {
    for (auto& part : _parts) {
        // With children of 0.5 and 2 seconds, the first is finished at 0.5 and later frames drive
        // only the second.
        if (part.finished) continue;
        FiniteTimeAction* child = part.action;
        if (now >= part.limit) {
            child->updateToElapsed(child->getExactDuration());
            // Checked after every child, as any of them may have stopped this spawn; the remaining
            // children are then left where they are.
            if (isCancelled()) return;
            child->stop();
            part.finished = true;
        } else {
            child->updateToElapsed(now);
            if (isCancelled()) return;
        }
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return action ? make<Repeat>(action, times) : nullptr;
}

// A count of 0 gives a length of 0, and the inner action is then not started at all.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getExactDuration() * times, Drives::Others), _inner(action), _times(times) {
    _inner->retain();
}

Repeat::~Repeat() { _inner->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerStarted = false;
    placeRound();
    _path.forget();
}

void Repeat::placeRound() {
    const double round = _inner->getExactDuration();
    // Multiplied afresh for each round instead of added up, so rounding errors do not pile up over
    // many rounds.
    _roundStart = round * _completed;
    _roundLimit = std::min(_roundStart + round - kActionTimeEpsilon, _duration - kActionTimeEpsilon);
}

void Repeat::stop() {
    if (_innerStarted) _inner->stop();
    _innerStarted = false;
    _path.forget();
    ActionInterval::stop();
}

void Repeat::cancel() {
    ActionInterval::cancel();
    _inner->cancel();
}

void Repeat::update(float t) { updateToElapsed(elapsedAt(t, _duration)); }

void Repeat::driveToElapsed(double now) {
    _path.driveOr(now, *this, [this](double t) { moveOn(t); });
}

FiniteTimeAction* Repeat::runningChild(Placement& placement) const {
    if (!_innerStarted) return nullptr;
    // No lower bound, matching moveOn(), which passes the inner action its time uncut.
    placement = {_roundStart, _roundLimit, -std::numeric_limits<double>::infinity()};
    return _inner;
}

void Repeat::moveOn(double now) {
    Node* target = _target;
    // With rounds of 0.5 seconds, a jump to 1.2 completes two rounds and puts the third at 0.2. If
    // the rounds have no length, all of them run in this one call.
    while (_completed < _times) {
        if (!_innerStarted) {
            _inner->startWithTarget(target);
            _innerStarted = true;
        }
        if (now < _roundLimit) {
            // Can be slightly below 0 when the previous round ended within the tolerance before
            // its nominal end.
            _inner->updateToElapsed(now - _roundStart);
            return;
        }
        _inner->updateToElapsed(_inner->getExactDuration());
        if (isCancelled()) return;
        _inner->stop();
        _innerStarted = false;
        ++_completed;
        // Must follow the new count: the limit tested in the next pass is that of the round about
        // to start.
        placeRound();
    }
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return action ? make<RepeatForever>(action) : nullptr;
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : _inner(action) { _inner->retain(); }

RepeatForever::~RepeatForever() { _inner->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // The inner action is started here and not in step(), so stop() and step() may rely on it
    // being started.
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
    // The inner action keeps its own elapsed time here, where the other composites hand their
    // children a time on the shared clock.
    _inner->advance(dt);
    // A round of zero length repeats once a frame, never in a loop within one frame.
    while (_inner->isDone() && !isCancelled()) {
        // Read before the restart, which sets the elapsed time back to 0. For a length of 0.5 and
        // a step of 1.2 from the start, 0.7 is left, then 0.2, which stays in the third round.
        double leftover = _inner->getElapsed() - _inner->getExactDuration();
        _inner->stop();
        _inner->startWithTarget(target);
        // The leftover may be zero or slightly negative when the round ended within the tolerance;
        // the new round then waits at its start for the next frame.
        if (_inner->getExactDuration() <= 0 || leftover <= kActionTimeEpsilon) return;
        _inner->advance(leftover);
    }
}

}  // namespace eng
