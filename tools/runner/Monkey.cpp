#include "tools/runner/Monkey.h"

#include <algorithm>
#include <array>

#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/WebView.h"
#include "engine/scene/Scene.h"

namespace runner {
namespace {

using K = ScriptEvent::Kind;

constexpr eng::Rect kScreen{0, 0, 1024, 768};
constexpr int kMenuItemWeight = 3;

bool shown(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The node's content box in design points (the running scene's space).
eng::Rect worldBox(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    const std::array<eng::Vec2, 4> corners{node->convertToWorldSpace({0, 0}),
                                           node->convertToWorldSpace({size.width, 0}),
                                           node->convertToWorldSpace({0, size.height}),
                                           node->convertToWorldSpace({size.width, size.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const eng::Vec2& c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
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

// Three in four on something that takes touches, the rest anywhere on the screen.
eng::Vec2 Monkey::aim(const eng::Node* screen) {
    const std::vector<eng::Rect> targets = touchTargets(screen);
    const eng::Rect box = !targets.empty() && between(0, 1) < 0.75
                              ? targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(_random)]
                              : kScreen;
    return {static_cast<float>(between(box.getMinX(), box.getMaxX())),
            static_cast<float>(between(box.getMinY(), box.getMaxY()))};
}

void Monkey::add(double time, ScriptEvent event) {
    event.time = time;
    auto later = std::upper_bound(_pending.begin(), _pending.end(), time,
                                  [](double t, const ScriptEvent& e) { return t < e.time; });
    _pending.insert(later, event);
}

void Monkey::planGesture(double time, const eng::Node* screen) {
    ++_sent;
    const double pick = between(0, 100);
    double end = time;
    if (pick < 50) {  // a tap
        const eng::Vec2 at = aim(screen);
        add(time, touch(K::Down, at));
        add(end = time + between(0.02, 0.2), touch(K::Up, at));
    } else if (pick < 60) {  // a drag
        eng::Vec2 at = aim(screen);
        const eng::Vec2 to = aim(screen);
        const int steps = std::uniform_int_distribution<int>(2, 12)(_random);
        add(time, touch(K::Down, at));
        for (int i = 1; i <= steps; ++i)
            add(end = time + i * 0.05, touch(K::Move, at + (to - at) * (static_cast<float>(i) / steps)));
        add(end += 0.05, touch(K::Up, to));
    } else if (pick < 66) {  // a finger held down
        const eng::Vec2 at = aim(screen);
        add(time, touch(K::Down, at));
        add(end = time + between(0.5, 4), touch(K::Up, at));
    } else if (pick < 70) {  // two fingers at once
        const eng::Vec2 first = aim(screen), second = aim(screen);
        add(time, touch(K::Down, first, 0));
        add(time, touch(K::Down, second, 1));
        end = time + between(0.05, 1);
        add(end, touch(K::Up, second, 1));
        add(end, touch(K::Up, first, 0));
    } else if (pick < 78) {
        add(time, plain(K::Back));
    } else if (pick < 81) {  // any other key
        add(time, plain(K::Key, std::uniform_int_distribution<int>(0, 160)(_random)));
    } else if (pick < 84) {  // a trip to the background
        add(time, plain(K::Pause));
        add(end = time + between(0.1, 3), plain(K::Resume));
    } else if (pick < 88 && !eng::WebView::active().empty()) {  // the web page moves on
        static constexpr const char* kAddresses[] = {"https://apps.example.org/brand/tiko?lang=id", "webapp:exit",
                                                     "https://example.org/another/app", "market://details?id=x",
                                                     "javascript:alert(1)", "intent://scan/#Intent;end"};
        static constexpr K kEvents[] = {K::WebStart, K::WebFinish, K::WebFail};
        ScriptEvent event = plain(kEvents[std::uniform_int_distribution<int>(0, 2)(_random)]);
        event.url = kAddresses[std::uniform_int_distribution<size_t>(0, std::size(kAddresses) - 1)(_random)];
        add(time, event);
    } else {  // a wait
        end = time + between(0.2, 6);
    }
    _nextGesture = end + between(0.03, 0.6);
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

std::vector<ScriptEvent> Monkey::eventsDue(double time, const eng::Scene* running) {
    if (running != _running) {
        _running = running;
        inputTaken(time);
        const std::string screen = running ? running->screenName() : "";
        // A transition's own scene is no screen.
        if (!screen.empty()) {
            _screen = screen;
            ++_visits[_screen];
            ++_changes;
        }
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
