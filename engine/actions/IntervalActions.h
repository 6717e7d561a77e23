#pragma once
// Actions that change one property of their node over their duration.
// The relative ones (MoveBy, JumpBy, RotateBy) follow changes made by anyone else
// while they run, so relative animations that overlap on one node add up; the
// absolute ones end on exactly their target value.
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// Moves by an offset that depends on the time; MoveBy and JumpBy differ in the path.
class RelativeMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    explicit RelativeMove(float duration) : ActionInterval(duration) {}
    virtual Vec2 offsetAt(float t) const = 0;

private:
    Vec2 _start;
    Vec2 _previous;  // where this action last put the node
};

class MoveBy : public RelativeMove {
public:
    static MoveBy* create(float duration, const Vec2& delta);

protected:
    Vec2 offsetAt(float t) const override { return _delta * t; }

private:
    friend class Making;
    MoveBy(float duration, const Vec2& delta) : RelativeMove(duration), _delta(delta) {}
    Vec2 _delta;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class Making;
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), _end(position) {}
    Vec2 _start;
    Vec2 _end;
};

// Moves by delta along `jumps` equal arcs that rise `height` above the straight line.
class JumpBy : public RelativeMove {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

protected:
    Vec2 offsetAt(float t) const override;

private:
    friend class Making;
    JumpBy(float duration, const Vec2& delta, float height, int jumps)
        : RelativeMove(duration), _delta(delta), _height(height), _jumps(jumps) {}
    Vec2 _delta;
    float _height;
    int _jumps;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class Making;
    JumpTo(float duration, const Vec2& position, float height, int jumps)
        : ActionInterval(duration), _end(position), _height(height), _jumps(jumps) {}
    Vec2 _start;
    Vec2 _end;
    float _height;
    int _jumps;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class Making;
    ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), _end(scaleX, scaleY) {}
    Vec2 _start;
    Vec2 _end;
};

// Degrees, clockwise, like Node::setRotation.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class Making;
    RotateBy(float duration, float degrees) : ActionInterval(duration), _angle(degrees) {}
    float _angle;
    float _start = 0;
    float _previous = 0;
};

// Turns the short way (at most 180 degrees) to an angle equal to the target modulo 360.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class Making;
    RotateTo(float duration, float degrees) : ActionInterval(duration), _destination(degrees) {}
    float _destination;
    float _start = 0;
    float _turn = 0;
};

// From the opacity the node has when the action starts.
class FadeTo : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), _to(opacity) {}

private:
    uint8_t _from = 0;
    uint8_t _to;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    friend class Making;
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    friend class Making;
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

// Hides and shows the node `times` times (hidden first in each blink), then gives it
// back the visibility it had at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class Making;
    Blink(float duration, int times) : ActionInterval(duration), _times(times) {}
    int _times;
    bool _wasVisible = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

private:
    friend class Making;
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace eng
