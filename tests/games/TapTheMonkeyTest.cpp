// The tap-the-monkey game played by taps: its opening, hits on the monkey and his friend,
// the countdown and the hand-over to the result screen.
#include <cmath>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "games/GameTexts.h"
#include "games/SceneGameTapTap.h"
#include "services/GlobalVar.h"
#include "tests/games/GameTest.h"

namespace {

// Title 2.5 s, get ready 1.8 s.
constexpr float kOpening = 4.3f;
const eng::Vec2 kHome{50, 718};

class TapTheMonkeyTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GlobalVar::resultsGame = 2;
        opened = now();
        game = open<SceneGameTapTap>();
    }
    void until(float sinceOpened) { advance(sinceOpened - static_cast<float>(now() - opened)); }
    eng::Sprite* character(const char* sheet) const {
        for (eng::Node* child : game->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child);
                s && s->getTexture() && s->getTexture()->getPath().ends_with(sheet))
                return s;
        return nullptr;
    }
    eng::Sprite* monkey() const { return character("Musuh.png"); }
    eng::Sprite* buddy() const { return character("Jopo.png"); }
    eng::Sprite* help() const {
        for (eng::Node* child : game->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child);
                s && s->getTexture() && s->getTexture()->getPath().ends_with("Help.png"))
                return s;
        return nullptr;
    }
    // On until the character is live and fully up above its bush.
    void untilUp(eng::Sprite* who) const {
        auto up = [who] {
            const float y = who->getPositionY();
            return who->getTag() == 1 &&
                   (std::fabs(y - 665) < 0.5f || std::fabs(y - 475) < 0.5f || std::fabs(y - 285) < 0.5f);
        };
        for (int i = 0; i < 60 * 60 && !up(); ++i) frames(1);
        ASSERT_TRUE(up());
    }
    std::string timer() const { return timerOf(game); }
    std::string score() const { return scoreOf(game); }

    SceneGameTapTap* game = nullptr;
    double opened = 0;
};

// Taps on the field count nothing while the help shows; the title, then get ready.
TEST_F(TapTheMonkeyTest, OpensWithTheHelpThenTheFirstAppearance) {
    EXPECT_EQ(timer(), "01:30");
    EXPECT_EQ(score(), "0000");
    const std::vector<test::TimedSound> heard = record(kOpening - 0.1f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, "sfx/general_bersiap_mulai");
    EXPECT_NEAR(heard[0].at, 2.5, 2.5 * test::kFrame);
    EXPECT_EQ(sounds().front(), "sfx/title_bermain_taptap_monyet");
    EXPECT_TRUE(help()->isVisible());
    EXPECT_NE(monkey()->getTag(), 1);
    EXPECT_NE(buddy()->getTag(), 1);
    until(kOpening + 0.1f);
    EXPECT_FALSE(help()->isVisible());
    EXPECT_TRUE(monkey()->getTag() == 1 || buddy()->getTag() == 1);
}

// Once an appearance: a second tap on the same monkey scores nothing and plays nothing.
TEST_F(TapTheMonkeyTest, AMonkeyHitEarnsTwentyOnce) {
    until(kOpening);
    untilUp(monkey());
    tap(monkey()->getPosition());
    EXPECT_EQ(score(), "0020");
    EXPECT_EQ(played("sfx/star"), 1);
    frames(1);
    EXPECT_FLOAT_EQ(monkey()->getTextureRect().origin.x, 108);  // the hit look
    tap(monkey()->getPosition());
    EXPECT_EQ(score(), "0020");
    EXPECT_EQ(played("sfx/star"), 1);
}

// Minus five, never below zero, with its sound either way.
TEST_F(TapTheMonkeyTest, AFriendHitCostsFive) {
    until(kOpening);
    untilUp(buddy());
    tap(buddy()->getPosition());
    EXPECT_EQ(score(), "0000");
    EXPECT_EQ(played("sfx/wrong"), 1);
    untilUp(monkey());
    tap(monkey()->getPosition());
    untilUp(buddy());
    tap(buddy()->getPosition());
    EXPECT_EQ(score(), "0015");
    EXPECT_EQ(played("sfx/wrong"), 2);
}

// Where both live characters' boxes overlap, a tap counts both: +20, then -5.
TEST_F(TapTheMonkeyTest, OverlappingCharactersBothCount) {
    until(kOpening);
    untilUp(monkey());
    buddy()->setTag(1);
    buddy()->setPosition(monkey()->getPosition() + eng::Vec2(20, 0));
    tap(monkey()->getPosition() + eng::Vec2(10, 0));
    EXPECT_EQ(score(), "0015");
    const std::vector<std::string> heard = sounds();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()),
              (std::vector<std::string>{"sfx/star", "sfx/wrong"}));
}

struct Second {
    float sincePlay;
    const char* timer;
    int ticks;
};

// The label runs down from 01:30; the last ten seconds tick; at 00:00 the characters go,
// taps count nothing, and half a second later the score goes to the result screen.
TEST_F(TapTheMonkeyTest, CountsDownNinetySecondsThenHandsOverTheResult) {
    until(kOpening);
    untilUp(monkey());
    tap(monkey()->getPosition());
    for (const Second& c :
         {Second{1.5f, "01:29", 0}, Second{20.5f, "01:10", 0}, Second{21.5f, "01:09", 0}, Second{30.5f, "01:00", 0},
          Second{31.5f, "00:59", 0}, Second{80.5f, "00:10", 0}, Second{81.5f, "00:09", 1}, Second{89.5f, "00:01", 9}}) {
        until(kOpening + c.sincePlay);
        EXPECT_EQ(timer(), c.timer) << c.sincePlay;
        EXPECT_EQ(played("sfx/timetick"), c.ticks) << c.sincePlay;
    }
    until(kOpening + 90 + 2 * test::kFrame);
    EXPECT_EQ(timer(), "00:00");
    EXPECT_EQ(played("sfx/timetick"), 10);
    EXPECT_FALSE(monkey()->isVisible());
    EXPECT_FALSE(buddy()->isVisible());
    const std::string atTimeUp = score();
    monkey()->setTag(1);
    tap(monkey()->getPosition());
    tap(kHome);
    EXPECT_EQ(score(), atTimeUp);
    advance(0.4f);
    EXPECT_EQ(played("sfx/timering"), 0);
    EXPECT_TRUE(transitions().empty());
    advance(0.15f);
    EXPECT_EQ(played("sfx/timering"), 1);
    EXPECT_EQ(transitions(), std::vector<std::string>{"fade_up"});
    EXPECT_EQ(events("transition")[0].field("duration"), "1.000000");
    EXPECT_EQ(GlobalVar::resultsType, 1);
    EXPECT_EQ(GlobalVar::resultsGame, 2);
    EXPECT_EQ(scoreText(GlobalVar::resultsScore), atTimeUp);
    EXPECT_EQ(GlobalVar::resultsStar, starsFor(SceneGameTapTap::kStarLadder, GlobalVar::resultsScore));
    advance(1.1f);
    EXPECT_EQ(currentScreen(), "SceneResult");
}

// An appearance in the last 25 s lasts a second (0.3 up, 0.4 stay, 0.3 down).
TEST_F(TapTheMonkeyTest, AppearancesAreQuickNearTheEnd) {
    until(kOpening + 70);
    auto atHole = [](float y) {
        return std::fabs(y - 585) < 0.01f || std::fabs(y - 395) < 0.01f || std::fabs(y - 205) < 0.01f;
    };
    int rises = 0;
    float last[2] = {monkey()->getPositionY(), buddy()->getPositionY()};
    for (int frame = 0; frame < 10 * 60; ++frame) {
        frames(1);
        const float y[2] = {monkey()->getPositionY(), buddy()->getPositionY()};
        // A rising step is small; a move to a hole of a higher row is not one.
        for (int i = 0; i < 2; ++i) rises += atHole(last[i]) && y[i] > last[i] && y[i] - last[i] < 10;
        last[0] = y[0];
        last[1] = y[1];
    }
    EXPECT_NEAR(rises, 10, 1);
}

TEST_F(TapTheMonkeyTest, HomeLeavesForTheMenuDuringTheOpening) {
    advance(1);
    tap(kHome);
    EXPECT_EQ(played("sfx/touch"), 1);
    advance(0.55f);
    EXPECT_EQ(transitions(), std::vector<std::string>{"fade"});
    advance(1.1f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
    EXPECT_EQ(played("sfx/general_bersiap_mulai"), 0);
}

}  // namespace
