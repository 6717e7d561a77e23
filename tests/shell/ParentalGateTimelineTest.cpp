// The gate's opening and ways out: no touch during the first 0.7 s, the undo's bounce
// freezes the gate while a choice's does not, close and the back key lead to the hub and
// open to the settings panel, once each, and the hub's theme plays on throughout.
#include "engine/scene/Director.h"
#include "services/LumoAudio.h"
#include "tests/shell/ParentalGateTest.h"

namespace {

using ParentalGateTimelineTest = ParentalGateTest;

TEST_F(ParentalGateTimelineTest, TouchesAreTakenFromSevenTenthsOfASecond) {
    open({1, 2, 3}, false);
    at(0.68);
    tap(gate::choice(1));
    pressBack();
    advance(0.5f);
    EXPECT_TRUE(slots().empty());
    EXPECT_EQ(played("sfx/touch"), 0);
    EXPECT_EQ(count("transition"), 0);
    at(0.7);
    // Choice E is still popping in, and takes the touch.
    tap(gate::choice(5));
    advance(0.45f);
    EXPECT_EQ(slots(), std::vector<int>{5});
}

TEST_F(ParentalGateTimelineTest, TheUndoBounceFreezesTheGate) {
    open({1, 2, 3});
    press(gate::choice(1));
    tap(gate::kUndo);
    advance(0.2f);
    tap(gate::choice(2));
    pressBack();
    advance(0.25f);
    EXPECT_TRUE(slots().empty());
    EXPECT_EQ(count("transition"), 0);
    // Awake again after the undo.
    press(gate::choice(2));
    EXPECT_EQ(slots(), std::vector<int>{2});
}

// A choice's press does not freeze: close still answers while it bounces.
TEST_F(ParentalGateTimelineTest, CloseAnswersWhileAChoiceBounces) {
    open({1, 2, 3});
    tap(gate::choice(1));
    advance(0.1f);
    tap(gate::kClose);
    advance(0.45f);
    ASSERT_EQ(count("transition"), 1);
    EXPECT_EQ(events("transition")[0].field("duration"), std::to_string(0.5));
    advance(0.5f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
}

// The back key bounces close and leaves 0.4 s later, then 0.5 s of fade; a second back
// press during the bounce is one more way out, and is not taken.
TEST_F(ParentalGateTimelineTest, BackLeavesForTheHubOnce) {
    open({1, 2, 3});
    pressBack();
    advance(0.2f);
    pressBack();
    tap(gate::kClose);
    advance(0.15f);
    EXPECT_EQ(count("transition"), 0);
    advance(0.1f);
    EXPECT_EQ(count("transition"), 1);
    advance(1.0f);
    EXPECT_EQ(count("transition"), 1);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
    EXPECT_EQ(played("sfx/touch"), 1);
}

// The press sound starts after the gate has stopped its effects, and plays over the fade.
TEST_F(ParentalGateTimelineTest, OpenLeadsToTheSettingsPanelWithItsSoundOverTheFade) {
    open({2, 5, 2});
    for (int object : {2, 5, 2}) press(gate::choice(object));
    const size_t before = trace.size();
    tap(gate::kOpen);
    advance(0.45f);
    std::vector<std::string> order;
    for (size_t i = before; i < trace.size(); ++i)
        if (trace[i].event == "effects_stop_all" || trace[i].event == "effect") order.push_back(trace[i].event);
    EXPECT_EQ(order, (std::vector<std::string>{"effects_stop_all", "effect"}));
    advance(0.6f);
    EXPECT_EQ(currentScreen(), "SettingsStandIn");
}

TEST_F(ParentalGateTimelineTest, TheHubsThemePlaysOnIntoTheGateAndOut) {
    LumoAudio::playBackgroundMusic("sfx/theme", true);
    const size_t tracks = player->musicTracks().size();
    open({1, 2, 3});
    press(gate::kClose);
    advance(0.6f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(player->musicTracks().size(), tracks);
    EXPECT_EQ(count("music_stop"), 0);
}

TEST_F(ParentalGateTimelineTest, WithNoMusicPlayingTheGateStartsTheTheme) {
    open({1, 2, 3}, false);
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
}

}  // namespace
