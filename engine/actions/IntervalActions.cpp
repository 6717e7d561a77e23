/*
 * Turns the progress t into property values. Starting an action records what the node has at that
 * moment, and updates compute from that record rather than adding small steps, so startWithTarget
 * has to come before update. The relative actions also fold in what others changed since their
 * last step, while the absolute ones simply overwrite it.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"

namespace eng {
namespace {
// Exactly `to` at t = 1 (and exactly `from` at t = 0), unlike from + (to - from) * t.
float lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
Vec2 lerp(const Vec2& from, const Vec2& to, float t) { return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)}; }

// Height above the straight path; back on it at the end of every jump.
float jumpHeight(float t, float height, int jumps) {
    if (jumps <= 0) return 0;
    // The parabola 4p(1 - p) peaks at 1 in mid-jump. With 2 jumps, t = 0.25 gives phase 0.5 and
    // the full height, and t = 0.5 gives phase 0 and no height.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return height * 4 * phase * (1 - phase);
}
}  // namespace

// --- moves ---

void RelativeMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both start equal, so the first update counts only movement made after this point.
    _start = _previous = target->getPosition();
}

void RelativeMove::update(float t) {
    // Whatever moved the node since our last step moves our path with it.
    _start += _target->getPosition() - _previous;
    // Example: last put at x = 10 and found at 13, the node has just shifted _start by 3, so the
    // other mover's 3 survives the write below.
    _previous = _start + offsetAt(t);
    _target->setPosition(_previous);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return make<MoveBy>(duration, delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return make<MoveTo>(duration, position); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

// A t outside [0, 1], as an overshooting ease gives, carries the node past the end or behind the
// start.
void MoveTo::update(float t) { _target->setPosition(lerp(_start, _end, t)); }

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return make<JumpBy>(duration, delta, height, jumps);
}

Vec2 JumpBy::offsetAt(float t) const { return _delta * t + Vec2(0, jumpHeight(t, _height, _jumps)); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return make<JumpTo>(duration, position, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void JumpTo::update(float t) { _target->setPosition(lerp(_start, _end, t) + Vec2(0, jumpHeight(t, _height, _jumps))); }

// --- scale ---

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) { return make<ScaleTo>(duration, scaleX, scaleY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::update(float t) {
    const Vec2 scale = lerp(_start, _end, t);
    _target->setScale(scale.x, scale.y);
}

// --- rotation ---

RotateBy* RotateBy::create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getRotation();
}

void RotateBy::update(float t) {
    // As in RelativeMove::update, a turn made by others since the last step is added to the start
    // angle and so kept.
    _start += _target->getRotation() - _previous;
    _previous = _start + _angle * t;
    _target->setRotation(_previous);
}

RotateTo* RotateTo::create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough. From 350
    // to 10 the difference -340 becomes 20, and the node ends at 370, the same direction as 10.
    _turn = std::fmod(_destination - _start, 360.0f);
    if (_turn > 180) _turn -= 360;
    if (_turn < -180) _turn += 360;
}

void RotateTo::update(float t) { _target->setRotation(_start + _turn * t); }

// --- appearance ---

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    // An overshooting ease may step outside the two ends.
    const float opacity = std::clamp(std::round(lerp(_from, _to, t)), 0.0f, 255.0f);
    // The clamp has to come before this cast, as converting a float outside the range of uint8_t
    // is undefined.
    _target->setOpacity(static_cast<uint8_t>(opacity));
}

FadeIn* FadeIn::create(float duration) { return make<FadeIn>(duration); }

FadeOut* FadeOut::create(float duration) { return make<FadeOut>(duration); }

Blink* Blink::create(float duration, int times) { return make<Blink>(duration, times); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _wasVisible = target->isVisible();
}

void Blink::update(float t) {
    // Tested first, so that the last update restores the visibility and a count of 0 never reaches
    // the division below.
    if (t >= 1 || _times <= 0) {
        _target->setVisible(_wasVisible);
        return;
    }
    const float slice = 1.0f / static_cast<float>(_times);
    // With 2 blinks a slice is 0.5: t = 0.1 lies in its first half and hides the node, t = 0.3 in
    // its second half and shows it.
    _target->setVisible(std::fmod(t, slice) > slice / 2);
}

DelayTime* DelayTime::create(float duration) { return make<DelayTime>(duration); }

}  // namespace eng
