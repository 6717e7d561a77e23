// The hub's ways out to the screens beside the story: the parental gate, the web view and
// the exit screen, each taken once; buttons of screens not built yet do nothing; and no
// touch can leave the hub frozen.
#include "engine/nodes/Sprite.h"
#include "services/LumoAudio.h"
#include "services/screen/Destinations.h"
#include "tests/shell/MenuHubTest.h"
#include "tests/support/app/StandInScreens.h"

namespace {

class MenuHubWaysOutTest : public MenuHubTest {
protected:
    void SetUp() override {
        MenuHubTest::SetUp();
        startHub();
        settle();
    }
    void openExitDialog() {
        pressBack();
        advance(1.5f);
    }
};

TEST_F(MenuHubWaysOutTest, ButtonsOfScreensNotBuiltYetDoNothing) {
    tap(hub::kForParents);
    tap(hub::kMoreApps);
    openExitDialog();
    const int touches = played("sfx/touch");
    tap(hub::kExit);
    advance(1.0f);
    EXPECT_EQ(played("sfx/touch"), touches);
    EXPECT_EQ(count("transition"), 0);
    EXPECT_EQ(currentScreen(), "SceneMenu");
    // Not frozen either: the back key still closes the dialog.
    pressBack();
    advance(0.8f);
    EXPECT_FLOAT_EQ(exitDialog()->getPositionY(), hub::kPanelParked);
}

TEST_F(MenuHubWaysOutTest, ForParentsLeavesForTheGateAtTheEndOfItsBounceWithTheMusicOn) {
    Destinations::row(Destination::ParentalGate) = &standins::parentalGate;
    LumoAudio::playBackgroundMusic("sfx/theme", true);
    tap(hub::kForParents);
    // Frozen on its way out: the back key is ignored.
    pressBack();
    advance(0.45f);
    EXPECT_FLOAT_EQ(exitDialog()->getPositionY(), hub::kPanelParked);
    EXPECT_EQ(count("transition"), 0);
    advance(0.1f);
    ASSERT_EQ(count("transition"), 1);
    EXPECT_EQ(events("transition")[0].field("duration"), std::to_string(0.5));
    advance(0.5f);
    EXPECT_EQ(currentScreen(), "ParentalGateStandIn");
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
}

// A touch that began on the play button and ended off it leaves the hub's pressed flag
// set; a touch from the for-parents button that ends on the play button must not open
// the game chooser under the leaving hub, or the hub would never leave and never wake.
TEST_F(MenuHubWaysOutTest, ATouchFromForParentsEndingOnPlayStillLeavesForTheGate) {
    Destinations::row(Destination::ParentalGate) = &standins::parentalGate;
    touchDown(hub::kPlay);
    touchUp(hub::kNowhere);
    touchDown(hub::kForParents);
    touchUp(hub::kPlay);
    advance(0.45f);
    EXPECT_FLOAT_EQ(gameChooser()->getPositionY(), hub::kPanelParked);
    advance(1.1f);
    EXPECT_EQ(currentScreen(), "ParentalGateStandIn");
}

TEST_F(MenuHubWaysOutTest, MoreAppsLeavesAtOnceForTheWebViewWithTheThemeAndAWobble) {
    Destinations::row(Destination::AppsWebView) = &standins::appsWebView;
    eng::Sprite* button = picture("ButtonMoreStories.png");
    LumoAudio::stopBackgroundMusic();
    touchDown(hub::kMoreApps);
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
    frames(1);
    ASSERT_EQ(count("transition"), 1);
    EXPECT_EQ(events("transition")[0].field("duration"), std::to_string(0.35));
    advance(0.1f);
    EXPECT_NEAR(button->getScale(), 0.55f, 0.01f);
    advance(0.3f);
    EXPECT_EQ(currentScreen(), "AppsWebViewStandIn");
    touchUp(hub::kMoreApps);
}

TEST_F(MenuHubWaysOutTest, ExitButtonLeavesForTheExitScreenAtOnceInSilence) {
    Destinations::row(Destination::ExitScreen) = &standins::exitScreen;
    openExitDialog();
    tap(hub::kExit);
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
    frames(1);
    EXPECT_EQ(count("transition"), 0);
    EXPECT_EQ(currentScreen(), "ExitScreenStandIn");
}

// The first way out wins: once the hub is on its way to a page, the ways to the other
// screens do nothing, and the hub leaves once.
TEST_F(MenuHubWaysOutTest, OnceOnItsWayToAPageNoOtherWayOutIsTaken) {
    Destinations::row(Destination::ParentalGate) = &standins::parentalGate;
    Destinations::row(Destination::AppsWebView) = &standins::appsWebView;
    tap(hub::kStories);
    advance(1.0f);
    tap(hub::kReadAlone);
    pressBack();
    tap(hub::kForParents);
    tap(hub::kMoreApps);
    advance(2.0f);
    EXPECT_EQ(count("transition"), 1);
    EXPECT_EQ(scenesEntered(), (std::vector<std::string>{"SceneMenu", "SceneRead01"}));
}

}  // namespace
