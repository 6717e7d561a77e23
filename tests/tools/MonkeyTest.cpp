// The monkey: where it aims, the same stream for the same seed, and when it calls a
// screen locked up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tools/runner/Monkey.h"

namespace test {
// Named as the screen whose way out of the app is not a lock-up.
class SceneBye : public eng::Layer {
public:
    std::string screenName() const override { return "SceneBye"; }
};
}  // namespace test

namespace {

using runner::Monkey;
using K = runner::ScriptEvent::Kind;

class MonkeyTest : public test::EngineTest {
protected:
    // A screen with an enabled and a disabled 100 x 100 item, a small picture, a hidden
    // one and a backdrop as large as the screen.
    static eng::Scene* screen(eng::Layer* layer = eng::Layer::create()) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(layer);
        auto item = [](const eng::Vec2& at, bool enabled) {
            eng::MenuItemSprite* button = eng::MenuItemSprite::create(picture(100, 100), picture(100, 100));
            button->setPosition(at);
            button->setEnabled(enabled);
            return button;
        };
        eng::Menu* menu = eng::Menu::create({item({100, 100}, true), item({300, 100}, false)});
        menu->setPosition(0, 0);
        layer->addChild(picture(1024, 768, {512, 384}));
        layer->addChild(picture(40, 20, {500, 500}));
        eng::Sprite* hidden = picture(40, 20, {700, 500});
        hidden->setVisible(false);
        layer->addChild(hidden);
        layer->addChild(menu);
        return scene;
    }
    static eng::Sprite* picture(float width, float height, const eng::Vec2& at = {}) {
        eng::Sprite* sprite = eng::Sprite::create();
        sprite->setContentSize({width, height});
        sprite->setPosition(at);
        return sprite;
    }
    // Every event of `events` gestures, frame by frame on the scene.
    static std::vector<runner::ScriptEvent> stream(uint32_t seed, const eng::Scene* scene, unsigned long events) {
        Monkey monkey(seed, events);
        std::vector<runner::ScriptEvent> all;
        for (int frame = 0; !monkey.finished() && frame < 1000000; ++frame)
            for (const auto& e : monkey.eventsDue(frame / 60.0, scene)) all.push_back(e);
        return all;
    }
};

TEST_F(MonkeyTest, AimsAtEnabledItemsThriceAndAtVisiblePicturesSmallerThanHalfTheScreen) {
    const std::vector<eng::Rect> targets = Monkey::touchTargets(runScene(screen()));
    const eng::Rect item{50, 50, 100, 100}, small{480, 490, 40, 20};
    EXPECT_EQ(std::count(targets.begin(), targets.end(), item), 3);
    EXPECT_EQ(std::count(targets.begin(), targets.end(), small), 1);
    EXPECT_EQ(targets.size(), 4u);
}

TEST_F(MonkeyTest, TheSameSeedGivesTheSameStream) {
    eng::Scene* scene = runScene(screen());
    const auto first = stream(7, scene, 300), again = stream(7, scene, 300), other = stream(8, scene, 300);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].time, again[i].time);
        EXPECT_EQ(first[i].kind, again[i].kind);
        EXPECT_EQ(first[i].at, again[i].at);
    }
    EXPECT_FALSE(first.size() == other.size() && first.front().at == other.front().at)
        << "another seed, the same stream";
    // Most touches land on what takes them; some the system cancels.
    int onItem = 0, downs = 0, cancels = 0;
    for (const auto& e : first) {
        cancels += e.kind == K::Cancel;
        if (e.kind != K::Down) continue;
        ++downs;
        onItem += eng::Rect(50, 50, 100, 100).containsPoint(e.at);
    }
    EXPECT_GT(onItem * 3, downs);
    EXPECT_GT(cancels, 0);
}

// Of the drags and held fingers, about one in five the system takes away; taps and two
// fingers at once are always lifted.
TEST_F(MonkeyTest, TheSystemCancelsAboutOneDragOrHeldFingerInFive) {
    eng::Scene* scene = runScene(screen());
    const std::vector<runner::ScriptEvent> all = stream(5, scene, 3000);
    int lifts = 0, cancels = 0, moves = 0;
    bool twoFingers = false;
    double down = 0;
    for (const auto& e : all) {
        if (e.finger == 1) twoFingers = true;
        if (e.finger != 0) continue;
        if (e.kind == K::Down) {
            down = e.time;
            moves = 0;
            twoFingers = false;
        }
        moves += e.kind == K::Move;
        // A held finger is down half a second or more, a tap a fifth of one at most.
        const bool dragOrHeld = !twoFingers && (moves > 0 || e.time - down >= 0.5);
        if (e.kind == K::Cancel) {
            EXPECT_TRUE(dragOrHeld) << "a tap or two fingers cancelled at " << e.time;
        }
        if (e.kind == K::Cancel || (e.kind == K::Up && dragOrHeld)) {
            ++lifts;
            cancels += e.kind == K::Cancel;
        }
    }
    ASSERT_GT(lifts, 400);
    EXPECT_NEAR(static_cast<double>(cancels) / lifts, 0.2, 0.05) << cancels << " of " << lifts;
}

// A screen is locked up after a minute without a taken touch or a new screen, once the
// back key went unanswered three times meanwhile; never the screen that ends the app.
TEST_F(MonkeyTest, ALockUpIsAMinuteOfNothingTakenDespiteTheBackKey) {
    const struct {
        const char* label;
        bool exitScreen;
        double touchTakenAt;  // < 0: none
        bool locked;
    } cases[] = {
        {"nothing taken", false, -1, true},
        {"a touch taken late", false, 50, false},
        {"the exit screen", true, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        eng::Scene* scene = runScene(screen(c.exitScreen ? eng::make<test::SceneBye>() : eng::Layer::create()));
        Monkey monkey(4, 100000);
        int backs = 0;
        bool locked = false, lockedBeforeBacks = false;
        for (int frame = 0; frame <= 61 * 60; ++frame) {
            const double time = frame / 60.0;
            for (const auto& e : monkey.eventsDue(time, scene)) backs += e.kind == K::Back;
            if (c.touchTakenAt >= 0 && frame == static_cast<int>(c.touchTakenAt * 60))
                monkey.touchBegan(time, {100, 100}, true);
            locked = monkey.lockedUp(time);
            lockedBeforeBacks = lockedBeforeBacks || (locked && backs < 3);
        }
        EXPECT_GE(backs, 3);
        EXPECT_FALSE(lockedBeforeBacks);
        EXPECT_EQ(locked, c.locked);
    }
}

}  // namespace
