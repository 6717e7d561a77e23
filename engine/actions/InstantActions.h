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
    explicit Place(const Vec2& position) : _position(position) {}
    Vec2 _position;
};

class Show : public ActionInstant {
public:
    static Show* create();

protected:
    void execute() override;

private:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();

protected:
    void execute() override;

private:
    Hide() = default;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

protected:
    void execute() override;

private:
    ToggleVisibility() = default;
};

// Takes the node off its parent; with cleanup its actions and timers stop too, so the
// steps after this one in its sequence never run.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

protected:
    void execute() override;

private:
    explicit RemoveSelf(bool cleanup) : _cleanup(cleanup) {}
    bool _cleanup;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);

protected:
    void execute() override;

private:
    explicit CallFunc(std::function<void()> callback) : _callback(std::move(callback)) {}
    std::function<void()> _callback;
};

// The callback receives the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node* sender)> callback);

protected:
    void execute() override;

private:
    explicit CallFuncN(std::function<void(Node*)> callback) : _callback(std::move(callback)) {}
    std::function<void(Node*)> _callback;
};

// The callback receives the node and a value fixed when the step is made (a direction,
// an index), so one member function serves every step of a chain.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node* sender, int data)> callback, int data);

protected:
    void execute() override;

private:
    CallFuncND(std::function<void(Node*, int)> callback, int data) : _callback(std::move(callback)), _data(data) {}
    std::function<void(Node*, int)> _callback;
    int _data;
};

}  // namespace eng
