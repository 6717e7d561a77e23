#pragma once
// A seeded stream of random input, the way a child hammers the app: taps and drags
// mostly on what the screen shows (its menus' items first, then its pictures), some taps
// anywhere, held fingers, two fingers at once, touches the system cancels, back and other
// keys, trips to the background, and waits of random length. For stretches it plays
// through, leaving alone the Home and Previous buttons and the back key (so games reach
// their time-up and the result screen, and the book its end), and now and then it opens
// the parental gate by the names the gate shows. The same seed gives the same stream on
// the same screens.
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "tools/runner/Script.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace runner {

class Monkey {
public:
    Monkey(uint32_t seed, unsigned long events);

    // Called every frame: the events due by `time` (seconds of app time), aimed at what
    // the running scene shows.
    std::vector<ScriptEvent> eventsDue(double time, const eng::Scene* running);
    // A touch the monkey sent began: `taken` when the screen claimed it. A touch on a web
    // page that is showing counts as taken too: the page takes it, not the screen.
    void touchBegan(double time, const eng::Vec2& at, bool taken);
    // No touch taken and no new screen for a minute of app time, though the back key was
    // pressed meanwhile (a screen may take only that: the web view with its page hidden),
    // on a screen that is not on its way out of the app.
    bool lockedUp(double time) const;

    unsigned long eventsSent() const { return _sent; }
    bool finished() const { return _sent >= _events && _pending.empty(); }
    // How often each screen was entered, and how many times the screen changed.
    const std::map<std::string, int>& screensVisited() const { return _visits; }
    int sceneChanges() const { return _changes; }
    const std::string& currentScreen() const { return _screen; }
    static constexpr double kLockUpSeconds = 60;

    // The places that take touches: the boxes of the enabled menu items and the visible
    // pictures smaller than half the screen, in design points; an item counts three times.
    static std::vector<eng::Rect> touchTargets(const eng::Node* screen);

private:
    // What the monkey may touch, and what it leaves alone while playing through.
    struct Sights {
        std::vector<eng::Rect> targets;
        std::vector<eng::Rect> avoided;
    };
    void enter(double time, const std::string& screen);
    void planGesture(double time, const eng::Node* screen);
    // The end of the gesture planned.
    double planRandomGesture(double time, const eng::Node* screen);
    double planGateStep(double time, const eng::Node* screen);
    void inputTaken(double time);
    Sights look(double time, const eng::Node* screen) const;
    eng::Vec2 aim(const Sights& sights);
    double between(double low, double high);
    bool chance(double share);
    // How a drag or a held finger ends: lifted, or one time in five taken away by the
    // system (a call coming in, a panel sliding over).
    ScriptEvent::Kind lift();
    void add(double time, ScriptEvent event);

    std::mt19937 _random;
    unsigned long _events;
    unsigned long _sent = 0;
    double _nextGesture = 0;
    std::deque<ScriptEvent> _pending;  // in time order
    const eng::Scene* _running = nullptr;
    std::string _screen;
    double _visitStart = 0;
    double _playThroughUntil = 0;
    bool _solvingGate = false;
    std::map<std::string, int> _visits;
    int _changes = 0;
    double _lastTaken = 0;
    int _backsSinceTaken = 0;
    static constexpr int kBacksBeforeLockUp = 3;
};

}  // namespace runner
