#pragma once
// How a screen leaves: the passage to the next screen (every transition the screens use)
// and the steps of its closing, run in the order the screen gives them. Screen::leave
// runs them, falls silent, then hands the engine the next screen of the map.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "services/screen/Destinations.h"

class Passage {
public:
    enum class Tiles { TowardBottomLeft, TowardTopRight, Upward, Downward };

    // At once, without a transition.
    static Passage cut() { return Passage(Kind::Cut, 0); }
    static Passage fade(float seconds, const eng::Color3B& colour = eng::Color3B::BLACK) {
        return Passage(Kind::Fade, seconds, colour);
    }
    static Passage tiles(Tiles toward, float seconds);
    // A page turn draws with the depth test on; every other passage turns it off.
    static Passage pageTurn(float seconds, bool backwards = false) {
        return Passage(backwards ? Kind::PageTurnBack : Kind::PageTurn, seconds);
    }

    // A new scene of the screen inside this passage, the depth test set before the screen
    // is built; null, with the map's log line, for a screen not built yet.
    eng::Scene* into(Destination screen) const;

private:
    enum class Kind { Cut, Fade, TilesBottomLeft, TilesTopRight, TilesUp, TilesDown, PageTurn, PageTurnBack };
    Passage(Kind passageKind, float length, const eng::Color3B& fadeColour = eng::Color3B::BLACK)
        : kind(passageKind), seconds(length), colour(fadeColour) {}

    Kind kind;
    float seconds;
    eng::Color3B colour;
};

// One step of a screen's closing: something it stops, or something it still does (a
// sound that plays on into the next screen, a value the next screen reads).
struct ClosingStep {
    enum class Kind { StopActions, StopEffects, StopMusic, StopTimer, Run };
    Kind kind;
    std::string timer = {};          // StopTimer: the schedule key
    std::function<void()> run = {};  // Run
};
using Closing = std::vector<ClosingStep>;

// The layer's own actions, every sound effect, the background music.
inline const ClosingStep kStopActions{ClosingStep::Kind::StopActions};
inline const ClosingStep kStopEffects{ClosingStep::Kind::StopEffects};
inline const ClosingStep kStopMusic{ClosingStep::Kind::StopMusic};
// One of the layer's scheduled timers, by its key.
inline ClosingStep stopTimer(std::string key) { return {ClosingStep::Kind::StopTimer, std::move(key)}; }
inline ClosingStep then(std::function<void()> step) { return {ClosingStep::Kind::Run, {}, std::move(step)}; }
