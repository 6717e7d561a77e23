#include "services/screen/Screen.h"

#include <utility>

#include "bridge/LumoAnalytics.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "services/LumoAudio.h"
#include "services/screen/PressBounce.h"
#include "services/screen/ScreenProtocol.h"

namespace {
// Far off every screen: no picture, slot or button is there.
constexpr eng::Vec2 kOffScreen{-100000, -100000};
}  // namespace

bool Screen::init() {
    if (!eng::Layer::init()) return false;
    if (const std::string name = analyticsName(); !name.empty()) LumoAnalytics::logScreen(name.c_str());
    build();
    listenToTouchesAndKeys(this);
    return true;
}

void Screen::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    // A copy is moved, so the caller's touch keeps its own position.
    eng::Touch lifted = *touch;
    lifted.moveTo(kOffScreen, kOffScreen);
    onTouchEnded(&lifted, event);
}

bool Screen::takeWayOut() {
    if (wayOutTaken()) return false;
    state = State::Leaving;
    return true;
}

int Screen::playSound(const std::string& name, float gain, bool loop) const {
    if (isSilent()) return -1;
    return LumoAudio::playEffect(name, gain, loop, false);
}

void Screen::pressWithSound(eng::Node* button, std::function<void()> afterBounce) const {
    playSound(kTouchSound);
    button->runAction(PressBounce::create(std::move(afterBounce)));
}

bool Screen::leave(Destination to, const Passage& by, const Closing& closing) {
    if (isSilent() || state == State::RunningClosing) return false;
    if (!Destinations::reachable(to)) {
        state = State::Open;
        return false;
    }
    state = State::RunningClosing;
    for (const ClosingStep& step : closing) run(step);
    state = State::Silent;
    if (eng::Scene* next = by.into(to)) eng::Director::getInstance()->replaceScene(next);
    return true;
}

void Screen::run(const ClosingStep& step) {
    switch (step.kind) {
        case ClosingStep::Kind::StopActions:
            return stopAllActions();
        case ClosingStep::Kind::StopEffects:
            return LumoAudio::stopAllEffects();
        case ClosingStep::Kind::StopMusic:
            return LumoAudio::stopBackgroundMusic();
        case ClosingStep::Kind::StopTimer:
            return unschedule(step.timer);
        case ClosingStep::Kind::Run:
            return step.run();
    }
}
