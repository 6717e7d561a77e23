#pragma once
// What every screen keeps the same way.
// - One way out: the first close wins (a button, the back key, an automatic turn, a
//   time-up, a hand-over); later ones change nothing.
// - Silence once it has left: after its closing step has stopped its sounds, its pictures
//   may go on moving through the transition, but nothing of it sounds again and no finish
//   step chains on to a new animation.
#include <concepts>
#include <functional>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/nodes/Layer.h"
#include "services/screen/Destinations.h"
#include "services/screen/Leaving.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

class Screen : public eng::Layer {
public:
    // The opening every screen shares: its name reported (if it reports one), its own
    // build step, then its input bound.
    bool init() final;
    // Every screen names itself: the trace shows this name when the screen enters.
    std::string screenName() const override = 0;

    // The input every screen is given (listenToTouchesAndKeys); by default a screen takes
    // no touch and ignores its keys.
    virtual bool onTouchBegan(eng::Touch*, eng::Event*) { return false; }
    virtual void onTouchMoved(eng::Touch*, eng::Event*) {}
    virtual void onTouchEnded(eng::Touch*, eng::Event*) {}
    virtual void onKeyPressed(eng::KeyCode, eng::Event*) {}
    virtual void onKeyReleased(eng::KeyCode, eng::Event*) {}
    // A touch the system cancels ends as a finger lifted off the screen, where nothing is
    // dropped or chosen: a dragged piece goes home, a drawing ends, a press does nothing.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event);

protected:
    // The name the analytics layer gets when the screen is built: its own, unless it
    // reports another or none (empty).
    virtual std::string analyticsName() const { return screenName(); }
    // The screen's own opening: its pictures and buttons, then its first steps.
    virtual void build() = 0;

    // True for the first way out only.
    bool takeWayOut();
    bool wayOutTaken() const { return state != State::Open; }
    // A button leads away only to a screen that exists, and only while no way out is taken.
    bool canLeaveFor(Destination screen) const { return Destinations::exists(screen) && !wayOutTaken(); }

    // The way out: the closing's steps in their order, then silence, then the next screen
    // through the passage. Only the first leave acts. Toward a screen not built yet nothing
    // happens but the map's log line: no step runs, and the way out is given back, so the
    // screen stays as it was and answers as before. True when the screen leaves.
    bool leave(Destination to, const Passage& by, const Closing& closing = {});
    // From then on the screen plays nothing.
    bool isSilent() const { return state == State::Silent; }

    // One of the screen's sounds: the player's id, or -1 (also once the screen is silent).
    int playSound(const std::string& name, float gain = 1.0f, bool loop = false) const;
    // As for LumoAudio::playEffect, a flag where the gain goes does not compile.
    int playSound(const std::string& name, std::same_as<bool> auto gain, auto... rest) const = delete;
    // The touch sound, then the press bounce on the button, then the step.
    void pressWithSound(eng::Node* button, std::function<void()> afterBounce = {}) const;

private:
    void run(const ClosingStep& step);

    // Leaving: a way out is taken; RunningClosing: leave runs the closing's steps, and a leave
    // asked for by one of them does nothing.
    enum class State { Open, Leaving, RunningClosing, Silent };
    State state = State::Open;
};

// Every button's sound.
constexpr const char* kTouchSound = "sfx/touch";
