#pragma once
// Eases run an interval action on a reshaped clock: same duration, same start and end,
// a different pace between. The wrapped action is theirs; stopping the ease stops it.
#include "engine/actions/Action.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void update(float t) override;

protected:
    explicit ActionEase(ActionInterval* inner);
    // Maps 0 to 0 and 1 to 1; may leave [0, 1] between.
    virtual float ease(float t) const = 0;

private:
    void driveToElapsed(double elapsed) override;

    ActionInterval* _inner;
};

// Pulls back a little before it goes.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

protected:
    float ease(float t) const override;

private:
    friend class Making;
    using ActionEase::ActionEase;
};

// Overshoots a little, then settles.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;

private:
    friend class Making;
    using ActionEase::ActionEase;
};

// Lands like a dropped ball, in ever smaller bounces.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;

private:
    friend class Making;
    using ActionEase::ActionEase;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;

private:
    friend class Making;
    using ActionEase::ActionEase;
};

// t^(1/rate): with a rate below 1 it starts slowly, above 1 it starts fast.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;

private:
    friend class Making;
    EaseOut(ActionInterval* action, float rate) : ActionEase(action), _rate(rate) {}
    float _rate;
};

}  // namespace eng
