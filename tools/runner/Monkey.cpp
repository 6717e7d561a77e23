#include "tools/runner/Monkey.h"

#include <algorithm>

#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/WebView.h"
#include "engine/scene/Scene.h"
#include "tools/runner/ScreenReading.h"

namespace runner {
namespace {

using K = ScriptEvent::Kind;

constexpr eng::Rect kScreen{0, 0, 1024, 768};
constexpr int kMenuItemWeight = 3;
// Now and then, for as long as the longest game and its time-up take, the monkey plays
// through: it leaves alone the buttons that go back (Home, Previous) and, on a screen that
// has them, the back key.
constexpr double kPlayThroughShare = 0.2;
constexpr double kPlayThroughSeconds = 200;
constexpr const char* kBackButtons[] = {"ButtonHome.png", "ButtonPrev.png"};
constexpr int kAimDraws = 8;
// Now and then it opens the parental gate by the names it shows.
constexpr const char* kGateScreen = "ScenePersetujuan";
constexpr double kSolveShare = 0.25;
constexpr double kSolveSeconds = 15;

eng::Vec2 centre(const eng::Rect& box) { return {box.getMidX(), box.getMidY()}; }

bool inAny(const std::vector<eng::Rect>& boxes, const eng::Vec2& at) {
    return std::any_of(boxes.begin(), boxes.end(), [&at](const eng::Rect& box) { return box.containsPoint(at); });
}

void collect(const eng::Node* node, std::vector<eng::Rect>& targets) {
    for (const eng::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const eng::Size& size = child->getContentSize();
        const bool sized = size.width > 0 && size.height > 0;
        const eng::Rect box = sized ? worldBox(child) : eng::Rect();
        const bool onScreen = sized && box.intersectsRect(kScreen);
        // An item's pictures are the item: they are not aimed at apart from it.
        if (auto* item = dynamic_cast<const eng::MenuItem*>(child)) {
            if (item->isEnabled() && onScreen) targets.insert(targets.end(), kMenuItemWeight, box);
            continue;
        }
        if (dynamic_cast<const eng::Sprite*>(child) && onScreen &&
            box.size.width * box.size.height < kScreen.size.width * kScreen.size.height / 2)
            targets.push_back(box);
        collect(child, targets);
    }
}

ScriptEvent touch(K kind, const eng::Vec2& at, int finger = 0) {
    ScriptEvent event;
    event.kind = kind;
    event.at = at;
    event.finger = finger;
    return event;
}

ScriptEvent plain(K kind, int key = 0) {
    ScriptEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}

}  // namespace

Monkey::Monkey(uint32_t seed, unsigned long events) : _random(seed), _events(events) {}

std::vector<eng::Rect> Monkey::touchTargets(const eng::Node* screen) {
    std::vector<eng::Rect> targets;
    if (screen && shown(screen)) collect(screen, targets);
    return targets;
}

double Monkey::between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }

bool Monkey::chance(double share) { return between(0, 1) < share; }

Monkey::Sights Monkey::look(double time, const eng::Node* screen) const {
    Sights sights{touchTargets(screen), {}};
    if (time < _playThroughUntil) {
        for (const char* button : kBackButtons) {
            const std::vector<eng::Rect> boxes = picturesNamed(screen, button);
            sights.avoided.insert(sights.avoided.end(), boxes.begin(), boxes.end());
        }
        std::erase_if(sights.targets, [&](const eng::Rect& box) { return inAny(sights.avoided, centre(box)); });
    }
    return sights;
}

// Three in four on something that takes touches, the rest anywhere on the screen; a point
// on what is avoided is drawn again, a few times.
eng::Vec2 Monkey::aim(const Sights& sights) {
    for (int draw = 1;; ++draw) {
        const std::vector<eng::Rect>& targets = sights.targets;
        const eng::Rect box = !targets.empty() && chance(0.75)
                                  ? targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(_random)]
                                  : kScreen;
        const eng::Vec2 at{static_cast<float>(between(box.getMinX(), box.getMaxX())),
                           static_cast<float>(between(box.getMinY(), box.getMaxY()))};
        if (draw == kAimDraws || !inAny(sights.avoided, at)) return at;
    }
}

ScriptEvent::Kind Monkey::lift() { return chance(0.2) ? K::Cancel : K::Up; }

void Monkey::add(double time, ScriptEvent event) {
    event.time = time;
    auto later = std::upper_bound(_pending.begin(), _pending.end(), time,
                                  [](double t, const ScriptEvent& e) { return t < e.time; });
    _pending.insert(later, event);
}

void Monkey::planGesture(double time, const eng::Node* screen) {
    ++_sent;
    const bool solving = _solvingGate && time - _visitStart < kSolveSeconds;
    const double end = solving ? planGateStep(time, screen) : planRandomGesture(time, screen);
    _nextGesture = end + between(0.03, 0.6);
}

// A tap on the gate's next step, held past a choice's bounce; a short wait while its
// names pop in.
double Monkey::planGateStep(double time, const eng::Node* screen) {
    const std::optional<eng::Vec2> at = nextGateStep(screen);
    if (!at) return time + 0.25;
    add(time, touch(K::Down, *at));
    add(time + 0.05, touch(K::Up, *at));
    return time + 0.45;
}

double Monkey::planRandomGesture(double time, const eng::Node* screen) {
    const Sights sights = look(time, screen);
    const double pick = between(0, 100);
    double end = time;
    if (pick < 50) {  // a tap
        const eng::Vec2 at = aim(sights);
        add(time, touch(K::Down, at));
        add(end = time + between(0.02, 0.2), touch(K::Up, at));
    } else if (pick < 60) {  // a drag
        eng::Vec2 at = aim(sights);
        const eng::Vec2 to = aim(sights);
        const int steps = std::uniform_int_distribution<int>(2, 12)(_random);
        add(time, touch(K::Down, at));
        for (int i = 1; i <= steps; ++i)
            add(end = time + i * 0.05, touch(K::Move, at + (to - at) * (static_cast<float>(i) / steps)));
        add(end += 0.05, touch(lift(), to));
    } else if (pick < 66) {  // a finger held down
        const eng::Vec2 at = aim(sights);
        add(time, touch(K::Down, at));
        add(end = time + between(0.5, 4), touch(lift(), at));
    } else if (pick < 70) {  // two fingers at once
        const eng::Vec2 first = aim(sights), second = aim(sights);
        add(time, touch(K::Down, first, 0));
        add(time, touch(K::Down, second, 1));
        end = time + between(0.05, 1);
        add(end, touch(K::Up, second, 1));
        add(end, touch(K::Up, first, 0));
    } else if (pick < 78) {  // the back key, unless the screen is played through
        if (sights.avoided.empty()) add(time, plain(K::Back));
    } else if (pick < 81) {  // any other key
        add(time, plain(K::Key, std::uniform_int_distribution<int>(0, 160)(_random)));
    } else if (pick < 84) {  // a trip to the background
        add(time, plain(K::Pause));
        add(end = time + between(0.1, 3), plain(K::Resume));
    } else if (pick < 88 && !eng::WebView::active().empty()) {  // the web page moves on
        static constexpr const char* kAddresses[] = {"https://apps.example.org/brand/tiko?lang=id",
                                                     "webapp:exit",
                                                     "https://example.org/another/app",
                                                     "market://details?id=x",
                                                     "javascript:alert(1)",
                                                     "intent://scan/#Intent;end"};
        static constexpr K kEvents[] = {K::WebStart, K::WebFinish, K::WebFail};
        ScriptEvent event = plain(kEvents[std::uniform_int_distribution<int>(0, 2)(_random)]);
        event.url = kAddresses[std::uniform_int_distribution<size_t>(0, std::size(kAddresses) - 1)(_random)];
        add(time, event);
    } else {  // a wait
        end = time + between(0.2, 6);
    }
    return end;
}

void Monkey::touchBegan(double time, const eng::Vec2& at, bool taken) {
    for (const eng::WebView* page : eng::WebView::active())
        taken = taken || (page->isRunning() && shown(page) && worldBox(page).containsPoint(at));
    if (taken) inputTaken(time);
}

void Monkey::inputTaken(double time) {
    _lastTaken = time;
    _backsSinceTaken = 0;
}

bool Monkey::lockedUp(double time) const {
    return time - _lastTaken > kLockUpSeconds && _backsSinceTaken >= kBacksBeforeLockUp && _screen != "SceneBye";
}

// Outside a stretch of playing through, each screen may start one; each visit of the gate
// draws whether the monkey opens it.
void Monkey::enter(double time, const std::string& screen) {
    _screen = screen;
    ++_visits[_screen];
    ++_changes;
    _visitStart = time;
    if (time >= _playThroughUntil && chance(kPlayThroughShare)) _playThroughUntil = time + kPlayThroughSeconds;
    _solvingGate = screen == kGateScreen && chance(kSolveShare);
}

std::vector<ScriptEvent> Monkey::eventsDue(double time, const eng::Scene* running) {
    if (running != _running) {
        _running = running;
        inputTaken(time);
        const std::string screen = running ? running->screenName() : "";
        // A transition's own scene is no screen.
        if (!screen.empty()) enter(time, screen);
    }
    if (_sent < _events && time >= _nextGesture) planGesture(time, running);
    std::vector<ScriptEvent> due;
    while (!_pending.empty() && _pending.front().time <= time + 1e-9) {
        if (_pending.front().kind == K::Back) ++_backsSinceTaken;
        due.push_back(_pending.front());
        _pending.pop_front();
    }
    return due;
}

}  // namespace runner
