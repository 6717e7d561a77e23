// A screen's one way out: its closing steps in their order, then silence, then the next
// screen of the map through the passage it names.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/LumoAudio.h"
#include "services/screen/ScreenProtocol.h"
#include "tests/support/app/ScreenTest.h"
#include "tests/support/app/StandInScreens.h"

namespace {

using test::ScreenTest;

class LeavingScreen : public Screen {
public:
    std::string screenName() const override { return "LeavingScreen"; }
    using Screen::isSilent;
    using Screen::leave;
    using Screen::playSound;
    using Screen::takeWayOut;
    using Screen::wayOutTaken;

private:
    std::string analyticsName() const override { return {}; }
    void build() override {}
};

// A screen's sound takes its gain as LumoAudio::playEffect does: a flag there does not compile.
template <typename Gain, typename... Rest>
concept SoundsAtGain = requires(const LeavingScreen& screen, Gain gain, Rest... rest) {
    screen.playSound(kTouchSound, gain, rest...);
};
static_assert(SoundsAtGain<float> && SoundsAtGain<int> && SoundsAtGain<float, bool>);
static_assert(!SoundsAtGain<bool> && !SoundsAtGain<bool, bool>);

class LeaveTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addSound("sfx/touch");
        Destinations::row(Destination::Menu) = &standins::menu;
        eng::Scene* scene = runScene(sceneWithScreen<LeavingScreen>());
        screen = static_cast<LeavingScreen*>(scene->getChildByTag(1));
    }

    LeavingScreen* screen = nullptr;
};

TEST_F(LeaveTest, EveryPassageHandsOverItsKindAndLength) {
    const struct {
        Passage passage;
        const char* kind;  // empty: no transition
        float seconds;
        bool depthTest;
    } cases[] = {
        {Passage::cut(), "", 0, false},
        {Passage::fade(0.35f), "fade", 0.35f, false},
        {Passage::tiles(Passage::Tiles::TowardBottomLeft, 1), "fade_bl", 1, false},
        {Passage::tiles(Passage::Tiles::TowardTopRight, 1), "fade_tr", 1, false},
        {Passage::tiles(Passage::Tiles::Upward, 1), "fade_up", 1, false},
        {Passage::tiles(Passage::Tiles::Downward, 1), "fade_down", 1, false},
        {Passage::pageTurn(1), "page_turn", 1, true},
        {Passage::pageTurn(1, true), "page_turn_back", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        screen->leave(Destination::Menu, c.passage);
        EXPECT_EQ(eng::Director::getInstance()->isDepthTest(), c.depthTest);
        advance(1.1f);
        EXPECT_EQ(currentScreen(), "MenuStandIn");
        if (*c.kind) {
            ASSERT_EQ(count("transition"), 1);
            EXPECT_EQ(events("transition")[0].field("kind"), c.kind);
            EXPECT_FLOAT_EQ(std::stof(events("transition")[0].field("duration")), c.seconds);
        } else {
            EXPECT_EQ(count("transition"), 0);
        }
        TearDown();
        SetUp();
        trace.clear();
    }
}

// What still plays is heard; once the steps have run, the screen plays nothing.
TEST_F(LeaveTest, TheStepsRunInTheirOrderThenTheScreenFallsSilent) {
    LumoAudio::playBackgroundMusic("sfx/touch", true);
    trace.clear();
    std::vector<std::string> order;
    screen->leave(Destination::Menu, Passage::fade(1),
                  {kStopMusic, then([&] { order.push_back("ran"); }), kStopEffects,
                   then([this] { EXPECT_GT(screen->playSound(kTouchSound), 0); })});
    EXPECT_EQ(order, std::vector<std::string>{"ran"});
    std::vector<std::string> kinds;
    for (const auto& e : trace) kinds.push_back(e.event);
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 3),
              (std::vector<std::string>{"music_stop", "effects_stop_all", "effect"}));
    EXPECT_TRUE(screen->isSilent());
    EXPECT_EQ(screen->playSound(kTouchSound), -1);
}

TEST_F(LeaveTest, TheNamedTimerStopsAndTheOthersRunOn) {
    int stopped = 0;
    int runsOn = 0;
    screen->schedule([&stopped](float) { ++stopped; }, 0.1f, "stopped");
    screen->schedule([&runsOn](float) { ++runsOn; }, 0.1f, "runsOn");
    advance(0.25f);
    const int before = stopped;
    const int runsOnBefore = runsOn;
    screen->leave(Destination::Menu, Passage::fade(1), {stopTimer("stopped")});
    advance(0.5f);
    EXPECT_GT(before, 0);
    EXPECT_EQ(stopped, before);
    EXPECT_GT(runsOn, runsOnBefore);
}

// The first leave wins: a later one, or one a step of its closing asks for (toward a
// screen built or not), runs none of its steps and starts no transition.
TEST_F(LeaveTest, OnlyTheFirstLeaveActs) {
    int later = 0;
    const auto leaveAgain = [&](Destination to) {
        return then([&, to] { EXPECT_FALSE(screen->leave(to, Passage::cut(), {then([&later] { ++later; })})); });
    };
    EXPECT_TRUE(screen->leave(Destination::Menu, Passage::fade(1),
                              {leaveAgain(Destination::Menu), leaveAgain(Destination::Settings)}));
    EXPECT_TRUE(screen->isSilent());
    screen->leave(Destination::Menu, Passage::cut(), {then([&later] { ++later; })});
    advance(1.1f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(count("transition"), 1);
}

// Toward a screen not built yet nothing happens but the map's line: no step of the closing
// runs, the screen still sounds, and the way out it took is given back, so a later way out
// toward a screen that is built acts.
TEST_F(LeaveTest, ToAScreenNotBuiltNothingHappensAndTheWayOutIsGivenBack) {
    Destinations::row(Destination::Settings) = nullptr;
    bool ran = false;
    ASSERT_TRUE(screen->takeWayOut());
    EXPECT_FALSE(screen->leave(Destination::Settings, Passage::fade(1), {then([&ran] { ran = true; })}));
    advance(1.1f);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(screen->isSilent());
    EXPECT_FALSE(screen->wayOutTaken());
    EXPECT_GT(screen->playSound(kTouchSound), 0);
    EXPECT_EQ(count("transition"), 0);
    EXPECT_EQ(currentScreen(), "LeavingScreen");
    EXPECT_EQ(eng::Log::lines(), std::vector<std::string>{"no screen for destination 17"});

    EXPECT_TRUE(screen->leave(Destination::Menu, Passage::fade(1)));
    advance(1.1f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
}

}  // namespace
