#pragma once
// Actions made of actions: one after another, side by side, repeated.
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/RunningPath.h"

namespace eng {

// Children run one after another on one clock: time left over when a child ends goes
// to the next, so instant and zero-length children all run in the frame they are reached.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void update(float t) override;
    FiniteTimeAction* runningChild(Placement& placement) const override;

private:
    void driveToElapsed(double elapsed) override;
    // A child and its place on the sequence's clock. Before `limit` (its end less the
    // clock's tolerance, never past the sequence's own) it is still running.
    struct Step {
        FiniteTimeAction* action;
        double start;
        double limit;
    };
    friend class Making;
    explicit Sequence(std::vector<Step> steps);
    static Sequence* createFrom(std::span<FiniteTimeAction* const> actions);

    // Past the running step's end: ends steps and starts the next, as many as the time reaches.
    void moveOn(double now);

    std::vector<Step> _steps;
    size_t _current = 0;
    bool _currentStarted = false;
    RunningPath _path;
};

// Children start together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void update(float t) override;

private:
    void driveToElapsed(double elapsed) override;
    // A child, the time from which it counts as ended, and whether it has.
    struct Part {
        FiniteTimeAction* action;
        double limit;
        bool finished;
    };
    friend class Making;
    explicit Spawn(std::vector<Part> parts);
    static Spawn* createFrom(std::span<FiniteTimeAction* const> actions);

    std::vector<Part> _parts;
};

// Runs its action a number of times; leftover time of a round starts the next round.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void update(float t) override;
    FiniteTimeAction* runningChild(Placement& placement) const override;

private:
    void driveToElapsed(double elapsed) override;
    friend class Making;
    Repeat(FiniteTimeAction* action, unsigned times);
    // Places the round that `_completed` names on the clock.
    void placeRound();
    // Past the running round's end, as for a sequence.
    void moveOn(double now);

    FiniteTimeAction* _inner;
    unsigned _times;
    unsigned _completed = 0;
    bool _innerStarted = false;
    double _roundStart = 0;
    double _roundLimit = 0;  // before it the round runs on, as for a sequence's step
    RunningPath _path;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    bool stepAndCheckDone(float dt) override {
        step(dt);
        return false;
    }

private:
    friend class Making;
    explicit RepeatForever(FiniteTimeAction* action);

    FiniteTimeAction* _inner;
};

}  // namespace eng
