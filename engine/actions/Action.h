#pragma once
// Actions change a node over time. The action manager calls step(dt) once a frame,
// starting the frame after runAction. Finite actions are driven through update(t),
// t in [0, 1], which composites use to drive their children on a shared clock.
#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop() { _target = nullptr; }
    virtual bool isDone() const = 0;
    virtual void step(float dt) = 0;
    virtual void update(float t) {}
    // The action manager's one call a frame: step(dt), then isDone().
    virtual bool stepAndCheckDone(float dt) {
        step(dt);
        return isDone();
    }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // True once the action was stopped from outside (its node cleaned up, stopAction,
    // stopAllActions) since it last started. A composite passes the stop on to the actions
    // it holds and checks its own flag after each child, so a callback that stops its own
    // sequence ends that sequence at once. Nothing points back up: an action may outlive,
    // or be reused after, any composite that held it.
    bool isCancelled() const { return _cancelled; }
    virtual void cancel() { _cancelled = true; }

protected:
    Node* _target = nullptr;
    int _tag = INVALID_TAG;

private:
    bool _cancelled = false;
};

// Tolerance of the shared clock, well below one frame.
inline constexpr double kActionTimeEpsilon = 1e-6;

// An action with a known length; zero for instant actions. Time is kept in double from
// the frame clock down through every composite: sixty steps of 1/60 add up to one
// second, and the boundaries of a timeline of any length fall on their frames.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return static_cast<float>(_duration); }
    // The length composites add up and place their children by.
    double getExactDuration() const { return _duration; }
    void startWithTarget(Node* target) override;
    bool isDone() const final { return isAtEnd(_elapsed); }
    void step(float dt) final { advance(dt); }
    bool stepAndCheckDone(float dt) final {
        advance(dt);
        return isDone();
    }
    void advance(double dt) {
        _elapsed += dt;
        updateToElapsed(isDone() ? _duration : _elapsed);
    }
    double getElapsed() const { return _elapsed; }
    // Brings the action to this many seconds after its start: composites drive their
    // children so, on the shared clock. By default update(elapsed / duration), uncut, as
    // eases may swing beyond either end. Decided here rather than by a virtual call of its
    // own, as it runs once for every level of every running action in every frame.
    void updateToElapsed(double elapsed) {
        if (_drivesOthers) {
            driveToElapsed(elapsed);
        } else {
            update(_duration > 0 ? static_cast<float>(elapsed / _duration) : 1.0f);
        }
    }

    // Where a composite's running child is on the composite's clock: it runs while that
    // clock is before `limit`, at the clock's time less `start`, and not below `floor`
    // (zero for a sequence's steps, none for a repeat's rounds).
    struct Placement {
        double start;
        double limit;
        double floor;
    };
    // A composite's one running child and its placement; null when it drives none or several.
    virtual FiniteTimeAction* runningChild(Placement& placement) const { return nullptr; }

protected:
    enum class Drives { Itself, Others };
    explicit FiniteTimeAction(double duration, Drives drives = Drives::Itself)
        : _duration(duration < 0 ? 0 : duration), _drivesOthers(drives == Drives::Others) {}
    // For composites: within the epsilon of the end counts as the end.
    bool isAtEnd(double elapsed) const { return elapsed >= _duration - kActionTimeEpsilon; }
    // Composites and eases: brings what they hold to this time on their clock.
    virtual void driveToElapsed(double elapsed) {}

    double _duration = 0;
    double _elapsed = 0;

private:
    bool _drivesOthers;
};

class ActionInterval : public FiniteTimeAction {
protected:
    explicit ActionInterval(double duration, Drives drives = Drives::Itself) : FiniteTimeAction(duration, drives) {}
};

// Runs once, at update(1) or the first update, whichever comes first.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void update(float t) final;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void execute() = 0;

private:
    bool _executed = false;
};

}  // namespace eng
