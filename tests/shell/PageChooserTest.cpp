// The page chooser: the selected preview, the two reading modes and the hand-over to the
// chosen page.
#include <cmath>

#include "engine/nodes/Sprite.h"
#include "services/CustomVar.h"
#include "services/LumoAudio.h"
#include "tests/shell/MenuHubTest.h"
#include "tests/support/CaseName.h"

namespace {

class PageChooserTest : public MenuHubTest {
protected:
    void SetUp() override {
        MenuHubTest::SetUp();
        startHub();
        settle();
        tap(hub::kStories);
        advance(1.0f);
    }
    eng::Sprite* previewPicture(int index) const {
        return picture("PreviewScene" + std::to_string(index + 1) + ".png");
    }
    void expectSelected(int index) const {
        for (int i = 0; i < 9; ++i) {
            if (i == index) continue;
            EXPECT_FLOAT_EQ(previewPicture(i)->getScale(), 0.9f) << "preview " << i;
        }
        EXPECT_GT(previewPicture(index)->getNumberOfRunningActions(), 0u);
        for (int glow = 0; glow < 2; ++glow)
            EXPECT_EQ(picture("GlowPreviewScene.png", glow)->getPosition(), hub::preview(index));
    }
};

TEST_F(PageChooserTest, OpensOnPageOnePulsingBetweenItsTwoSizes) {
    expectSelected(0);
    float smallest = 1, largest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        smallest = std::min(smallest, previewPicture(0)->getScale());
        largest = std::max(largest, previewPicture(0)->getScale());
    }
    EXPECT_NEAR(smallest, 0.75f, 0.01f);
    EXPECT_NEAR(largest, 0.9f, 0.01f);
}

// Glow 1 turns a full turn every 10 s, glow 2 the other way every 5 s.
TEST_F(PageChooserTest, GlowsTurnBehindTheSelectedPreviewEachItsOwnWay) {
    eng::Sprite* glows[] = {picture("GlowPreviewScene.png", 0), picture("GlowPreviewScene.png", 1)};
    const float before[] = {glows[0]->getRotation(), glows[1]->getRotation()};
    advance(1.0f);
    EXPECT_NEAR(std::remainder(glows[0]->getRotation() - before[0], 360.0f), 36, 0.01);
    EXPECT_NEAR(std::remainder(glows[1]->getRotation() - before[1], 360.0f), -72, 0.01);
}

TEST_F(PageChooserTest, TouchingAPreviewSelectsItWithTheTouchSoundAndNoBounce) {
    const int touches = played("sfx/touch");
    touchDown(hub::preview(4));
    EXPECT_EQ(played("sfx/touch"), touches + 1);
    expectSelected(4);
    touchUp(hub::preview(4));
    EXPECT_EQ(currentScreen(), "SceneMenu");
}

TEST_F(PageChooserTest, ReopeningTheChooserStartsOnPageOneAgain) {
    tap(hub::preview(6));
    tap(hub::kClose);
    advance(0.8f);
    tap(hub::kStories);
    advance(1.0f);
    expectSelected(0);
}

struct ReadingMode {
    const char* name;
    eng::Vec2 button;
    bool autoPlay;
    bool showNaration;
};

class ReadingModeTest : public PageChooserTest, public ::testing::WithParamInterface<ReadingMode> {};

// Both reading modes voice the lines; automatic reading hides the text panel. Half a
// second after the touch ends the hub stops its sound and fades to page 1.
TEST_P(ReadingModeTest, SetsTheSharedStateAndOpensPageOne) {
    const ReadingMode& mode = GetParam();
    CustomVar::autoPlay = !mode.autoPlay;
    CustomVar::showNaration = !mode.showNaration;
    tap(mode.button);
    const int effectStops = count("effects_stop_all");
    EXPECT_EQ(CustomVar::autoPlay, mode.autoPlay);
    EXPECT_EQ(CustomVar::showNaration, mode.showNaration);
    EXPECT_TRUE(CustomVar::playVoice);
    advance(0.45f);
    EXPECT_EQ(count("transition"), 0);
    advance(0.1f);
    ASSERT_EQ(count("transition"), 1);
    EXPECT_EQ(events("transition")[0].field("kind"), "fade");
    // The theme and the effects stop before the page is built (and starts its own music).
    EXPECT_EQ(count("music_stop"), 1);
    EXPECT_EQ(count("effects_stop_all"), effectStops + 1);
    EXPECT_NE(player->currentMusic()->path, "sfx/theme.ogg");
    advance(1.0f);
    EXPECT_EQ(currentScreen(), "SceneRead01");
}

INSTANTIATE_TEST_SUITE_P(BothModes, ReadingModeTest,
                         ::testing::Values(ReadingMode{"Automatic", hub::kAutomaticReading, true, false},
                                           ReadingMode{"ReadAlone", hub::kReadAlone, false, true}),
                         test::NamedBy<&ReadingMode::name>());

// The first way out wins: a second reading-mode tap, a preview, or a touch that begins on
// Close (which still answers) and ends on the other mode, before the hand-over changes
// nothing, and the hub leaves once.
TEST_F(PageChooserTest, TapsDuringTheHandOverChangeNothing) {
    tap(hub::kReadAlone);
    const int touches = played("sfx/touch");
    tap(hub::kAutomaticReading);
    tap(hub::preview(3));
    tap(hub::kReadAlone);
    EXPECT_EQ(played("sfx/touch"), touches);
    advance(0.1f);
    touchDown(hub::kClose);
    advance(0.1f);
    touchUp(hub::kAutomaticReading);
    EXPECT_FALSE(CustomVar::autoPlay);
    advance(2.0f);
    EXPECT_EQ(count("transition"), 1);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"SceneMenu", "SceneRead01"}));
}

TEST_F(PageChooserTest, ReadingModesCanBeTouchedWhileStillTransparent) {
    tap(hub::kClose);
    advance(0.8f);
    tap(hub::kStories);
    advance(0.3f);
    ASSERT_EQ(picture("ButtonOtomatis.png")->getOpacity(), 0);
    tap(hub::kAutomaticReading);
    EXPECT_TRUE(CustomVar::autoPlay);
}

}  // namespace
