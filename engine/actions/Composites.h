#pragma once
// Actions made of actions: one after another, side by side, repeated.
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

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
    void updateToElapsed(double elapsed) override;

private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> _actions;
    std::vector<double> _starts;
    size_t _current = 0;
    bool _currentStarted = false;
};

// Children start together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void update(float t) override;
    void updateToElapsed(double elapsed) override;

private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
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
    void updateToElapsed(double elapsed) override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* _inner;
    unsigned _times;
    unsigned _completed = 0;
    bool _innerStarted = false;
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

private:
    explicit RepeatForever(FiniteTimeAction* action);

    FiniteTimeAction* _inner;
};

}  // namespace eng
