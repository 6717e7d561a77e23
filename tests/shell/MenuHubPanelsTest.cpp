// The hub's panels: the choosers that its buttons open, the exit dialog that the back key
// opens, and how each goes back up.
#include "engine/nodes/Sprite.h"
#include "tests/shell/MenuHubTest.h"

namespace {

class MenuHubPanelsTest : public MenuHubTest {
protected:
    void SetUp() override {
        MenuHubTest::SetUp();
        startHub();
        settle();
    }
};

TEST_F(MenuHubPanelsTest, EachMainButtonBringsDownItsChooserAlone) {
    const struct {
        eng::Vec2 button;
        int open;  // 0 game chooser, 1 page chooser
    } cases[] = {{hub::kPlay, 0}, {hub::kStories, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open == 0 ? "play" : "stories");
        tap(c.button);
        advance(1.0f);
        eng::Node* panels[] = {gameChooser(), pageChooser(), exitDialog()};
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(panels[i]->getPositionY(), i == c.open ? hub::kPanelDown : hub::kPanelParked) << i;
        tap(hub::kClose);
        advance(0.8f);
        EXPECT_FLOAT_EQ(panels[c.open]->getPositionY(), hub::kPanelParked);
    }
}

TEST_F(MenuHubPanelsTest, BackKeyClosesWhicheverChooserIsOpen) {
    for (const eng::Vec2& button : {hub::kPlay, hub::kStories}) {
        tap(button);
        advance(1.0f);
        pressBack();
        advance(0.8f);
        EXPECT_FLOAT_EQ(gameChooser()->getPositionY(), hub::kPanelParked);
        EXPECT_FLOAT_EQ(pageChooser()->getPositionY(), hub::kPanelParked);
        EXPECT_FLOAT_EQ(exitDialog()->getPositionY(), hub::kPanelParked);
    }
}

// Lifted elsewhere, or taken away by the system even over the button. The press stays
// counted: a later touch that began on no control and ends on the stories button opens
// the page chooser.
TEST_F(MenuHubPanelsTest, ATouchEndingOffThePlayButtonOpensNothingButItsPressStays) {
    const struct {
        const char* label;
        void (*end)(const eng::Vec2&);
        eng::Vec2 at;
    } cases[] = {{"lifted elsewhere", touchUp, hub::kNowhere}, {"cancelled on the button", touchCancel, hub::kPlay}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        touchDown(hub::kPlay);
        c.end(c.at);
        advance(1.0f);
        EXPECT_FLOAT_EQ(gameChooser()->getPositionY(), hub::kPanelParked);
        touchDown(hub::kNowhere);
        touchUp(hub::kStories);
        advance(1.0f);
        EXPECT_FLOAT_EQ(pageChooser()->getPositionY(), hub::kPanelDown);
        EXPECT_FLOAT_EQ(gameChooser()->getPositionY(), hub::kPanelParked);
        tap(hub::kClose);
        advance(0.8f);
    }
}

// Down in 1 s bouncing (at its place first after about 0.36 s, back up by a quarter of
// the way at 0.55 s); up in 0.8 s, a quarter of the way at half time.
TEST_F(MenuHubPanelsTest, PanelsComeDownBouncingAndGoUpGatheringSpeed) {
    tap(hub::kPlay);
    advance(0.55f);
    EXPECT_NEAR(gameChooser()->getPositionY(), hub::kPanelDown + 768 * 0.25f, 1);
    advance(0.45f);
    EXPECT_FLOAT_EQ(gameChooser()->getPositionY(), hub::kPanelDown);
    tap(hub::kClose);
    advance(0.4f);
    EXPECT_NEAR(gameChooser()->getPositionY(), hub::kPanelDown + 768 * 0.25f, 1);
    advance(0.4f);
    EXPECT_FLOAT_EQ(gameChooser()->getPositionY(), hub::kPanelParked);
}

// The reading-mode buttons fade out with the close button, not with the back key.
TEST_F(MenuHubPanelsTest, PageChooserShowsItsReadingModesAfterItComesDown) {
    eng::Sprite* modes[] = {picture("ButtonOtomatis.png"), picture("ButtonBacaSendiri.png")};
    tap(hub::kStories);
    advance(0.65f);
    for (eng::Sprite* mode : modes) EXPECT_EQ(mode->getOpacity(), 0);
    advance(0.4f);
    for (eng::Sprite* mode : modes) EXPECT_EQ(mode->getOpacity(), 255);

    pressBack();
    advance(0.9f);
    for (eng::Sprite* mode : modes) EXPECT_EQ(mode->getOpacity(), 255);

    tap(hub::kStories);
    advance(1.0f);
    tap(hub::kClose);
    advance(0.9f);
    for (eng::Sprite* mode : modes) EXPECT_EQ(mode->getOpacity(), 0);
}

TEST_F(MenuHubPanelsTest, ExitDialogComesWithTheBackKeyAndBringsInTheStripAndTheExitButton) {
    eng::Sprite* strip = picture("PanelButtonSetting.png");
    eng::Sprite* exitButton = picture("ButtonKeluar.png");
    pressBack();
    EXPECT_EQ(played("sfx/touch"), 1);
    advance(1.5f);
    EXPECT_FLOAT_EQ(exitDialog()->getPositionY(), hub::kPanelDown);
    EXPECT_EQ(strip->getPosition(), eng::Vec2(-5, 715));
    EXPECT_FLOAT_EQ(exitButton->getScale(), 1.0f);

    pressBack();
    advance(0.8f);
    EXPECT_FLOAT_EQ(exitDialog()->getPositionY(), hub::kPanelParked);
}

TEST_F(MenuHubPanelsTest, ExitDialogClosesWithItsCloseButton) {
    pressBack();
    advance(1.5f);
    tap(hub::kClose);
    advance(0.8f);
    EXPECT_FLOAT_EQ(exitDialog()->getPositionY(), hub::kPanelParked);
}

// Down, up, and down again while it is still going up: the strip and the exit button
// stay where they came in, and the dialog ends down.
TEST_F(MenuHubPanelsTest, ABackKeyWhileTheDialogGoesUpBringsItDownWithItsStripInPlace) {
    eng::Sprite* strip = picture("PanelButtonSetting.png");
    eng::Sprite* exitButton = picture("ButtonKeluar.png");
    pressBack();
    advance(1.5f);
    pressBack();
    advance(0.2f);
    pressBack();
    frames(1);
    EXPECT_EQ(strip->getPosition(), eng::Vec2(-5, 715));
    EXPECT_FLOAT_EQ(exitButton->getScale(), 1.0f);
    advance(1.5f);
    EXPECT_NEAR(exitDialog()->getPositionY(), hub::kPanelDown, 1e-3);
    EXPECT_EQ(strip->getPosition(), eng::Vec2(-5, 715));
    EXPECT_FLOAT_EQ(exitButton->getScale(), 1.0f);
}

TEST_F(MenuHubPanelsTest, ReviewButtonAsksForTheRatingPageAndTheDialogStays) {
    pressBack();
    advance(1.5f);
    tap(hub::kReview);
    bool asked = false;
    for (const auto& e : events("java_missing")) asked |= e.field("method") == "showRate";
    EXPECT_TRUE(asked);
    advance(1.0f);
    EXPECT_FLOAT_EQ(exitDialog()->getPositionY(), hub::kPanelDown);
}

}  // namespace
