// The monkey on real pictures: for stretches it leaves the buttons that go back alone and
// plays on, and it opens the parental gate by the names the gate shows, whatever was
// picked before.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "services/screen/Destinations.h"
#include "shell/ScenePersetujuan.h"
#include "tests/support/CaseName.h"
#include "tests/support/app/ScreenTest.h"
#include "tests/support/app/StandInScreens.h"
#include "tools/runner/Monkey.h"
#include "tools/runner/ScreenReading.h"

namespace {

using K = runner::ScriptEvent::Kind;

class PageWithButtons : public eng::Layer {
public:
    std::string screenName() const override { return "PageWithButtons"; }
};

// A screen with the buttons of a story page: Home, Previous and Next, each 100 x 100.
class PlayThroughTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* name : {"ButtonHome.png", "ButtonPrev.png", "ButtonNext.png"}) addPicture(name, 100, 100);
        auto button = [](const char* name, const eng::Vec2& at) {
            const std::string path = std::string("gfx/") + name;
            eng::MenuItemSprite* item = eng::MenuItemSprite::create(eng::Sprite::create(path),
                                                                    eng::Sprite::create(path));
            item->setPosition(at);
            return item;
        };
        eng::Menu* menu = eng::Menu::create(
            {button("ButtonHome.png", kHome), button("ButtonPrev.png", kPrevious), button("ButtonNext.png", kNext)});
        menu->setPosition(0, 0);
        auto* page = eng::make<PageWithButtons>();
        page->addChild(menu);
        scene = eng::Scene::create();
        scene->addChild(page);
        runScene(scene);
    }
    static bool on(const eng::Vec2& button, const eng::Vec2& at) {
        return eng::Rect(button.x - 50, button.y - 50, 100, 100).containsPoint(at);
    }

    const eng::Vec2 kHome{50, 718}, kPrevious{50, 50}, kNext{974, 50};
    eng::Scene* scene = nullptr;
};

// Without stretches the way back comes every few seconds; with them some seed goes a
// game's length without it, touching Next meanwhile, and Home is still pressed at times.
TEST_F(PlayThroughTest, ForStretchesTheWayBackIsLeftAlone) {
    double longest = 0;
    int homeTouches = 0, nextTouchesInLongest = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        runner::Monkey monkey(seed, 100000);
        double lastWayBack = 0;
        int nextTouches = 0;
        for (int frame = 0; frame < 400 * 60; ++frame) {
            for (const auto& e : monkey.eventsDue(frame / 60.0, scene)) {
                const bool down = e.kind == K::Down;
                homeTouches += down && on(kHome, e.at);
                nextTouches += down && on(kNext, e.at);
                if (e.kind != K::Back && !(down && (on(kHome, e.at) || on(kPrevious, e.at)))) continue;
                if (e.time - lastWayBack > longest) longest = e.time - lastWayBack, nextTouchesInLongest = nextTouches;
                lastWayBack = e.time;
                nextTouches = 0;
            }
        }
    }
    EXPECT_GE(longest, 180);
    EXPECT_GT(nextTouchesInLongest, 10);
    EXPECT_GT(homeTouches, 100);
}

struct GateCase {
    const char* label;
    uint32_t seed;
    int wrongPicks;  // before the monkey reads the gate
};

class GateReadingTest : public test::ScreenTest, public testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addPlaceholders(placeholders::kParentalGate);
        Destinations::row(Destination::Menu) = &standins::menu;
        Destinations::row(Destination::Settings) = &standins::settings;
    }
    static eng::Vec2 choice(int object) { return {232.0f + 140.0f * static_cast<float>(object - 1), 235}; }
};

// Nothing to read until the three names have popped in; then undo for each wrong pick,
// the three choices and open lead to the settings panel.
TEST_P(GateReadingTest, TheNextStepsOpenTheGate) {
    const GateCase& c = GetParam();
    eng::seedRandom(c.seed);
    const ScenePersetujuan::Objects names = ScenePersetujuan::drawTargets();
    eng::seedRandom(c.seed);
    runScene(ScenePersetujuan::scene());
    advance(1.0f);
    EXPECT_FALSE(runner::nextGateStep(runningScene()));
    advance(1.5f);
    for (int i = 0; i < c.wrongPicks; ++i) {
        tap(choice(names[0] % ScenePersetujuan::kObjectCount + 1));
        advance(0.45f);
    }
    int steps = 0;
    for (; currentScreen() == "ScenePersetujuan" && steps < 12; ++steps) {
        const std::optional<eng::Vec2> at = runner::nextGateStep(runningScene());
        ASSERT_TRUE(at) << "step " << steps;
        tap(*at);
        advance(0.45f);
    }
    advance(1.0f);
    EXPECT_EQ(currentScreen(), "SettingsStandIn");
    EXPECT_LE(steps, c.wrongPicks + 4 + 2) << "the open button's bounce and fade take two steps' time";
}

INSTANTIATE_TEST_SUITE_P(Picks, GateReadingTest,
                         testing::Values(GateCase{"nothing picked", 1, 0}, GateCase{"a wrong first pick", 2, 1},
                                         GateCase{"every slot filled wrongly", 3, 3}),
                         test::NamedBy<&GateCase::label>());

}  // namespace
