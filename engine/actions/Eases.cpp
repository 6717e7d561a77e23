#include "engine/actions/Eases.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {
constexpr float kBackOvershoot = 1.70158f;  // about a tenth beyond the end
}  // namespace

ActionEase::ActionEase(ActionInterval* inner)
    : ActionInterval(inner->getExactDuration(), Drives::Others), _inner(inner) {
    _inner->retain();
}

ActionEase::~ActionEase() { _inner->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::cancel() {
    ActionInterval::cancel();
    _inner->cancel();
}

void ActionEase::update(float t) { updateToElapsed(t >= 1 ? _duration : static_cast<double>(t) * _duration); }

// The end is passed as the wrapped action's exact end so that it lands on its final value.
void ActionEase::driveToElapsed(double elapsed) {
    const double length = _inner->getExactDuration();
    if (isAtEnd(elapsed)) {
        _inner->updateToElapsed(length);
        return;
    }
    _inner->updateToElapsed(ease(static_cast<float>(elapsed / _duration)) * length);
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return action ? make<EaseBackIn>(action) : nullptr; }

float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return action ? make<EaseBackOut>(action) : nullptr; }

float EaseBackOut::ease(float t) const {
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return action ? make<EaseBounceOut>(action) : nullptr; }

// Four parabolas: the first reaches the end at 1/2.75, each later bounce has a
// quarter of the height of the one before.
float EaseBounceOut::ease(float t) const {
    constexpr float k = 7.5625f;  // 2.75 squared: the first arc climbs from 0 to 1
    constexpr float w = 2.75f;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return action ? make<EaseSineOut>(action) : nullptr; }

float EaseSineOut::ease(float t) const { return std::sin(t * std::numbers::pi_v<float> / 2); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return action ? make<EaseOut>(action, rate) : nullptr; }

float EaseOut::ease(float t) const { return std::pow(t, 1 / _rate); }

}  // namespace eng
