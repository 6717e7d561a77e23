/*
 * Works out which part of a sprite a percentage shows. The setters clamp their input, and
 * getVisibleRect relies on those ranges when it computes each axis on its own and scales the
 * result to the content size.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>

namespace eng {
namespace {
Vec2 clampedToUnit(const Vec2& v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

// The shown stretch of one axis in [0, 1]: as long as the rate asks, centred on the
// midpoint and pushed back inside where it would stick out.
std::pair<float, float> shownSpan(float midpoint, float rate, float fraction) {
    // A rate of 0 gives length 1, the whole axis. With rate 1, fraction 0.25 and midpoint 0, the
    // length is 0.25 and the span starts as -0.125 to 0.125, then shifts to 0 to 0.25.
    const float length = (1.0f - rate) + rate * fraction;
    float from = midpoint - length / 2, to = midpoint + length / 2;
    if (from < 0) {
        // Here from is negative, so subtracting it moves the end up. The length is at most 1, so
        // this shift cannot overrun the other end.
        to -= from;
        from = 0;
    }
    if (to > 1) {
        from -= to - 1;
        to = 1;
    }
    return {from, to};
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = make<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

bool ProgressTimer::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) { _midpoint = clampedToUnit(midpoint); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { _barChangeRate = clampedToUnit(rate); }

void ProgressTimer::setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.0f, 100.0f); }

Rect ProgressTimer::getVisibleRect() const {
    const float fraction = _percentage / 100.0f;
    const Size size = getContentSize();
    if (_type == Type::RADIAL) return fraction > 0 ? Rect(Vec2(), size) : Rect();
    auto [x0, x1] = shownSpan(_midpoint.x, _barChangeRate.x, fraction);
    auto [y0, y1] = shownSpan(_midpoint.y, _barChangeRate.y, fraction);
    return {x0 * size.width, y0 * size.height, (x1 - x0) * size.width, (y1 - y0) * size.height};
}

}  // namespace eng
