// The result screen: the stars, the verdict and the buttons in time, the score or the
// result picture, and where each button leads.
#include "bridge/LumoAds.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "games/SceneResult.h"
#include "services/GlobalVar.h"
#include "services/screen/Destinations.h"
#include "tests/games/GameTest.h"
#include "tests/support/CaseName.h"
#include "tests/support/app/StandInScreens.h"

namespace {

const eng::Vec2 kPlayAgain{960, 690};
const eng::Vec2 kMenu{65, 690};

class SceneResultTest : public test::GameTest {
protected:
    void openWith(int game, int stars, int score = 100, int type = 1) {
        GlobalVar::resultsGame = game;
        GlobalVar::resultsStar = stars;
        GlobalVar::resultsScore = score;
        GlobalVar::resultsType = type;
        opened = now();
        result = open<SceneResult>();
    }
    double sinceOpened() const { return now() - opened; }
    // The nth sprite of the screen showing this picture, in drawing order.
    eng::Sprite* picture(const std::string& name, int nth = 0) const {
        for (eng::Node* child : result->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (sprite && sprite->getTexture() && sprite->getTexture()->getPath().ends_with(name) && nth-- == 0)
                return sprite;
        }
        return nullptr;
    }
    eng::Label* scoreLabel() const {
        for (eng::Node* child : result->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child)) return label;
        return nullptr;
    }
    eng::Sprite* playAgain() const { return picture("ResultsButtonMainLagi.png"); }
    // On until the buttons have grown in; the seconds since the screen was built.
    double untilButtonsAnswer() const {
        while (playAgain()->getScale() != 1.0f && sinceOpened() < 10) frames(1);
        return sinceOpened();
    }
    int unloads() const { return static_cast<int>(events("effect_unload").size()); }

    SceneResult* result = nullptr;
    double opened = 0;
};

struct Timeline {
    int stars;
    int type;
    std::vector<test::TimedSound> sounds;  // seconds since the screen was built
    double buttonsAnswer;
};

class StarTimelineTest : public SceneResultTest, public ::testing::WithParamInterface<Timeline> {};

// The stars grow from 1 s, half a second apart; the verdict comes half a second after the
// last star began, and the buttons half a second after that. The result kind only picks
// score or picture.
TEST_P(StarTimelineTest, StarsVerdictAndButtonsInTime) {
    const Timeline& c = GetParam();
    openWith(2, c.stars, 120, c.type);
    EXPECT_EQ(played("sfx/applause"), c.stars > 0 ? 1 : 0);
    const double start = sinceOpened();
    std::vector<test::TimedSound> heard = record(4.5 - start);
    ASSERT_EQ(heard.size(), c.sounds.size());
    for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].name, c.sounds[i].name);
        EXPECT_NEAR(heard[i].at + start, c.sounds[i].at, 2.5 * test::kFrame) << heard[i].name;
    }
    for (int k = 0; k < SceneResult::kMaxStars; ++k)
        EXPECT_FLOAT_EQ(picture("ResultsBintangGold.png", k)->getScale(), k < c.stars ? 1 : 0) << k;
    for (int n = 1; n <= SceneResult::kMaxStars; ++n)
        EXPECT_FLOAT_EQ(picture("ResultsHasil" + std::to_string(n) + ".png")->getScale(),
                        c.type == 0 && n == c.stars ? 0.7f : 0)
            << n;
    EXPECT_EQ(scoreLabel()->isVisible(), c.type == 1);
    EXPECT_EQ(scoreLabel()->getString(), "120");
}

// The buttons' growth is checked on its own: the recording above runs past it.
TEST_P(StarTimelineTest, ButtonsAnswerOnceFullyGrown) {
    const Timeline& c = GetParam();
    openWith(2, c.stars, 120, c.type);
    EXPECT_NEAR(untilButtonsAnswer(), c.buttonsAnswer, 2.5 * test::kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    ZeroThreeFiveStars, StarTimelineTest,
    ::testing::Values(Timeline{0, 1, {}, 0.5}, Timeline{0, 0, {}, 0.5},
                      Timeline{3, 1, {{1, "sfx/star"}, {1.5, "sfx/star"}, {2, "sfx/star"}, {2.5, "sfx/result3"}}, 3},
                      Timeline{3, 0, {{1, "sfx/star"}, {1.5, "sfx/star"}, {2, "sfx/star"}, {2.5, "sfx/result3"}}, 3},
                      Timeline{5,
                               1,
                               {{1, "sfx/star"},
                                {1.5, "sfx/star"},
                                {2, "sfx/star"},
                                {2.5, "sfx/star"},
                                {3, "sfx/starall"},
                                {3.5, "sfx/result5"}},
                               4}),
    [](const auto& p) { return test::caseName(p.param.stars, " stars ", p.param.type == 1 ? "score" : "picture"); });

// A count outside 0..5 pops no star and says no verdict; the buttons still come.
TEST_F(SceneResultTest, AStarCountOutOfRangeStillBringsTheButtons) {
    for (int stars : {6, -1}) {
        openWith(1, stars);
        EXPECT_NEAR(untilButtonsAnswer(), 0.5, 2.5 * test::kFrame) << stars;
        EXPECT_EQ(played("sfx/star") + played("sfx/result5"), 0);
    }
    EXPECT_EQ(played("sfx/applause"), 1);
}

TEST_F(SceneResultTest, ShowsThePictureOfItsGameOnly) {
    openWith(3, 0);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(picture("ButtonPermainan" + std::to_string(n) + ".png")->isVisible(), n == 3) << n;
}

TEST_F(SceneResultTest, AButtonNotFullyGrownTakesNoTouch) {
    openWith(1, 0);
    advance(0.3f);
    tap(kMenu);
    tap(kPlayAgain);
    advance(2);
    EXPECT_EQ(played("sfx/touch"), 0);
    EXPECT_TRUE(transitions().empty());
}

struct PlayAgain {
    int game;
    std::string screen;  // entered after the fade; empty: none, the result screen stays
};

class PlayAgainTest : public SceneResultTest, public ::testing::WithParamInterface<PlayAgain> {};

// Play again after the bounce asks for an ad, unloads the screen's sounds and fades to the
// same game (stand-ins for the games not built yet); 0, the number of no game played yet,
// leads home as the menu button does. Any other number that names no game leaves nothing
// behind: no ad asked for, every sound still loaded, the screen stays, and its menu button
// still leads home.
TEST_P(PlayAgainTest, ReopensTheSameGame) {
    const PlayAgain& c = GetParam();
    for (int game = 1; game <= Destinations::kGameCount; ++game)
        if (!Destinations::exists(Destinations::game(game)))
            Destinations::row(Destinations::game(game)) = &standins::game;
    openWith(c.game, 0);
    untilButtonsAnswer();
    LumoAds::_isFirstAd = true;
    tap(kPlayAgain);
    EXPECT_EQ(played("sfx/touch"), 1);
    advance(0.45f);
    EXPECT_TRUE(LumoAds::_isFirstAd);
    advance(0.1f);
    const bool leaves = !c.screen.empty();
    EXPECT_EQ(LumoAds::_isFirstAd, !leaves);
    EXPECT_EQ(unloads(), leaves ? 7 : 0);
    advance(1.1f);
    if (!leaves) {
        EXPECT_TRUE(transitions().empty());
        EXPECT_EQ(currentScreen(), "SceneResult");
        tap(kMenu);
        advance(1.7f);
        EXPECT_EQ(currentScreen(), "MenuStandIn");
    } else {
        EXPECT_EQ(transitions(), std::vector<std::string>{"fade"});
        EXPECT_EQ(events("transition")[0].field("duration"), "1.000000");
        EXPECT_EQ(currentScreen(), c.screen);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGameNumber, PlayAgainTest,
                         ::testing::Values(PlayAgain{1, "SceneGameTebakKata"}, PlayAgain{2, "SceneGameTapTap"},
                                           PlayAgain{3, "SceneGamePerbedaan"}, PlayAgain{4, "SceneGameLabirin"},
                                           PlayAgain{0, "MenuStandIn"}, PlayAgain{-1, ""}, PlayAgain{5, ""}),
                         [](const auto& param) {
                             const PlayAgain& c = param.param;
                             return test::caseName("game ", c.game, " ", c.screen.empty() ? "stays" : c.screen);
                         });

TEST_F(SceneResultTest, AGameNotBuiltYetTakesNoTouch) {
    Destinations::row(Destination::Maze) = nullptr;
    openWith(4, 0);
    untilButtonsAnswer();
    tap(kPlayAgain);
    advance(2);
    EXPECT_EQ(played("sfx/touch"), 0);
    EXPECT_EQ(unloads(), 0);
}

// The first way out wins: menu, then play again and the back key during the bounce.
TEST_F(SceneResultTest, MenuLeadsHomeOnce) {
    openWith(1, 0);
    untilButtonsAnswer();
    tap(kMenu);
    advance(0.2f);
    pressBack();
    advance(2);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(transitions(), std::vector<std::string>{"fade"});
    EXPECT_EQ(currentScreen(), "MenuStandIn");
}

// At once, without a bounce, while the stars still pop; the stars then sound no more.
TEST_F(SceneResultTest, TheBackKeyLeavesAtOnceDuringTheStars) {
    openWith(1, 5);
    advance(1.2f);
    LumoAds::_isFirstAd = true;
    pressBack();
    EXPECT_FALSE(LumoAds::_isFirstAd);
    EXPECT_EQ(unloads(), 7);
    EXPECT_EQ(played("sfx/touch"), 1);
    advance(3);
    EXPECT_EQ(played("sfx/star"), 1);
    EXPECT_EQ(played("sfx/result5"), 0);
    EXPECT_EQ(transitions(), std::vector<std::string>{"fade"});
    EXPECT_EQ(currentScreen(), "MenuStandIn");
}

}  // namespace
