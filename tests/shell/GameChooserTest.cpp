// The game chooser: its games, what it tells the result screen, and its buttons while
// the games do not exist yet.
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/screen/Destinations.h"
#include "tests/shell/MenuHubTest.h"
#include "tests/support/CaseName.h"
#include "tests/support/app/StandInScreens.h"

namespace {

// Each test starts with the game chooser already down: settle() runs until the hub takes input,
// and the second after the play tap covers the panel's 1 s descent.
class GameChooserTest : public MenuHubTest {
protected:
    void SetUp() override {
        MenuHubTest::SetUp();
        startHub();
        settle();
        tap(hub::kPlay);
        advance(1.0f);
    }
};

TEST_F(GameChooserTest, ComesDownWithItsTitleTurningUpright) {
    eng::Sprite* title = picture("TitlePilihPermainan.png");
    EXPECT_EQ(played("sfx/title_pilih_bermain"), 1);
    EXPECT_FLOAT_EQ(title->getAnchorPoint().x, 0.1f);
    // The title is still moving when the panel lands, so its end state is read 1.3 s after the
    // play tap.
    advance(0.3f);
    EXPECT_FLOAT_EQ(title->getRotation(), 0);
    EXPECT_EQ(title->getOpacity(), 255);
}

TEST_F(GameChooserTest, AGameThatDoesNotExistYetTakesNoTouch) {
    for (int game = 1; game <= Destinations::kGameCount; ++game) Destinations::row(Destinations::game(game)) = nullptr;
    // The play tap in SetUp has already sounded once, so touches are compared with this count and
    // not with zero.
    const int touches = played("sfx/touch");
    for (int game = 0; game < 4; ++game) tap(hub::gameButton(game));
    advance(1.0f);
    EXPECT_EQ(played("sfx/touch"), touches);
    EXPECT_EQ(count("transition"), 0);
    // The back key still closing the panel shows that the ignored taps did not freeze the hub.
    pressBack();
    advance(0.8f);
    EXPECT_FLOAT_EQ(gameChooser()->getPositionY(), hub::kPanelParked);
}

struct GameCase {
    // Counted from 0, while pictures, destinations and resultsGame count from 1: button 3 is game
    // 4.
    int button;
    int resultsType;
};

class GameHandOverTest : public GameChooserTest, public ::testing::WithParamInterface<GameCase> {};

// The fourth game shows its numeric score on the result screen, the others a picture.
// The first game touched wins: another one during the hand-over changes nothing.
TEST_P(GameHandOverTest, LeavesHalfASecondAfterTheTouchWithTheResultScreensHints) {
    const GameCase& c = GetParam();
    for (int game = 1; game <= Destinations::kGameCount; ++game)
        Destinations::row(Destinations::game(game)) = &standins::game;
    const int touches = played("sfx/touch");
    eng::Sprite* button = picture("ButtonPermainan" + std::to_string(c.button + 1) + ".png");
    touchDown(hub::gameButton(c.button));
    // The first finger is still down here; the modulo wraps button 3 round to button 0.
    tap(hub::gameButton((c.button + 1) % 4));
    EXPECT_EQ(played("sfx/touch"), touches + 1);
    advance(0.15f);
    EXPECT_NEAR(button->getScale(), 1.45f, 0.01f);
    advance(0.25f);
    EXPECT_EQ(count("transition"), 0);
    // The checks fall at 0.40 s, before any transition, and at 0.55 s, once the hand-over at half
    // a second has set the result values.
    advance(0.15f);
    EXPECT_EQ(GlobalVar::resultsType, c.resultsType);
    EXPECT_EQ(GlobalVar::resultsGame, c.button + 1);
    advance(1.0f);
    EXPECT_EQ(currentScreen(), "GameStandIn");
    EXPECT_EQ(count("transition"), 1);
    // The finger held since the start lifts only now, with the game's screen already running.
    touchUp(hub::gameButton(c.button));
}

INSTANTIATE_TEST_SUITE_P(FourGames, GameHandOverTest,
                         ::testing::Values(GameCase{0, 0}, GameCase{1, 0}, GameCase{2, 0}, GameCase{3, 1}),
                         [](const auto& p) { return test::caseName("game ", p.param.button + 1); });

}  // namespace
