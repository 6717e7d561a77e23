#pragma once
// Actions that act once, in the frame they are reached; several in a row all run in
// that frame, in order. A callback may stop, start or remove anything, its own action
// and node included: the action manager keeps both alive until the frame ends.
#include <functional>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

protected:
    void execute() override;

private:
    friend class Making;
    explicit Place(const Vec2& position) : _position(position) {}
    Vec2 _position;
};

// Takes the node off its parent; with cleanup its actions and timers stop too, so the
// steps after this one in its sequence never run.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

protected:
    void execute() override;

private:
    friend class Making;
    explicit RemoveSelf(bool cleanup) : _cleanup(cleanup) {}
    bool _cleanup;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);

protected:
    void execute() override;

private:
    friend class Making;
    explicit CallFunc(std::function<void()> callback) : _callback(std::move(callback)) {}
    std::function<void()> _callback;
};

}  // namespace eng
