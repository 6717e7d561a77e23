// The find-the-differences game played by taps: the spot table on its pictures, finds and
// misses, the change of pair, the end after five pairs, the countdown and Home.
#include <algorithm>

#include "engine/nodes/ParticlePresets.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "games/SceneGamePerbedaan.h"
#include "services/GlobalVar.h"
#include "tests/games/GameTest.h"

namespace {

using Game = SceneGamePerbedaan;

// The opening 2 s, then the first pair's help 1.5 s.
constexpr float kFirstPairReady = 3.5f;
// From the fifth find of a pair until the next pair takes taps.
constexpr float kNextPairReady = 3.0f;
const eng::Vec2 kHome{50, 718};
const eng::Vec2 kNowhere{512, 100};

eng::Vec2 centre(const eng::Rect& r) { return {r.getMidX(), r.getMidY()}; }

class FindTheDifferencesTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        addPlaceholders(placeholders::kFindTheDifferences);
        opened = now();
        game = dynamic_cast<Game*>(runScene(Game::scene())->getChildren().front());
        ASSERT_NE(game, nullptr);
    }
    void until(float sinceOpened) { advance(sinceOpened - static_cast<float>(now() - opened)); }
    const std::array<Game::SpotPair, Game::kSpotCount>& spots() const { return Game::kSpots[game->pair() - 1]; }
    std::string score() const { return scoreOf(game); }
    int sparkles() const {
        return static_cast<int>(
            std::count_if(game->getChildren().begin(), game->getChildren().end(),
                          [](const eng::Node* n) { return dynamic_cast<const eng::ParticleFlower*>(n); }));
    }
    void findAll() {
        for (const Game::SpotPair& spot : spots()) tap(centre(spot.rectA));
    }

    Game* game = nullptr;
    double opened = 0;
};

// Every difference lies inside its own picture, the same size on both.
TEST_F(FindTheDifferencesTest, EverySpotLiesOnItsPictures) {
    for (int pair = 1; pair <= Game::kPairCount; ++pair) {
        const std::string name = "SceneGamePerbedaan/Gambar" + std::to_string(pair);
        auto pictureBox = [&](const std::string& suffix, const eng::Vec2& at) {
            for (const eng::Node* child : game->getChildren())
                if (auto* s = dynamic_cast<const eng::Sprite*>(child);
                    s && s->getTexture() && s->getTexture()->getPath().ends_with(name + suffix)) {
                    const eng::Size size = s->getContentSize();
                    EXPECT_EQ(s->getPosition(), at);
                    return eng::Rect(at - eng::Vec2(size) / 2, size);
                }
            ADD_FAILURE() << name << suffix;
            return eng::Rect();
        };
        const eng::Rect left = pictureBox("A.jpg", Game::kLeftAt);
        const eng::Rect right = pictureBox("B.jpg", Game::kRightAt);
        for (int s = 0; s < Game::kSpotCount; ++s) {
            const Game::SpotPair& spot = Game::kSpots[pair - 1][s];
            SCOPED_TRACE(testing::Message() << "pair " << pair << " spot " << s);
            EXPECT_EQ(spot.rectA.size, spot.rectB.size);
            for (const auto& [rect, picture] : {std::pair{spot.rectA, left}, std::pair{spot.rectB, right}}) {
                EXPECT_TRUE(picture.containsPoint(rect.origin));
                EXPECT_TRUE(picture.containsPoint(rect.origin + eng::Vec2(rect.size)));
            }
        }
    }
}

// Taps count nothing through the opening and the first pair's help; Home already works.
TEST_F(FindTheDifferencesTest, TapsWaitForThePair) {
    EXPECT_EQ(timerOf(game), "01:30");
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx/general_dapatkah_kamu_mencari_lima_perbedaan"});
    until(kFirstPairReady - 0.1f);
    ASSERT_GE(game->pair(), 1);
    tap(centre(spots()[0].rectA));
    tap(kNowhere);
    EXPECT_EQ(score(), "0000");
    EXPECT_EQ(sounds().size(), 1u);
    until(kFirstPairReady + 0.1f);
    tap(centre(spots()[0].rectA));
    EXPECT_EQ(score(), "0010");
}

// A find: +10, a star, sparkles of crystal and a gold star where the finger is. The same
// difference again, on either picture, is a miss: -2, never below 0.
TEST_F(FindTheDifferencesTest, AFindEarnsTenAndAMissCostsTwo) {
    until(kFirstPairReady + 0.1f);
    tap(kNowhere);
    EXPECT_EQ(score(), "0000");
    EXPECT_EQ(played("sfx/wrong"), 1);
    const eng::Vec2 at = spots()[3].rectA.origin + eng::Vec2(1, 1);
    tap(at);
    EXPECT_EQ(score(), "0010");
    EXPECT_EQ(played("sfx/star"), 1);
    EXPECT_EQ(sparkles(), 1);
    auto* burst = dynamic_cast<eng::ParticleFlower*>(game->getChildren().back());
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->getTexture()->getPath().ends_with("SceneGamePerbedaan/crystal.png"));
    EXPECT_EQ(burst->getPosition(), at);
    EXPECT_EQ(burst->getLocalZOrder(), 1);
    EXPECT_EQ(game->starMarkers()[3]->getPosition(), at);
    advance(0.5f);
    EXPECT_EQ(game->starMarkers()[3]->getOpacity(), 255);
    EXPECT_EQ(game->starMarkers()[0]->getOpacity(), 0);
    tap(at);
    tap(centre(spots()[3].rectB));
    EXPECT_EQ(score(), "0006");
    EXPECT_EQ(played("sfx/wrong"), 3);
    tap(centre(spots()[1].rectB));
    EXPECT_EQ(score(), "0016");
    EXPECT_EQ(sparkles(), 2);
    // A second of bursts, each sparkle living up to 1.5 s.
    advance(2.5f + 2 * test::kFrame);
    EXPECT_EQ(sparkles(), 0);
}

// Five pairs, each once: after a pair's fifth find taps wait, the pair goes and the next
// comes; 2.5 s after the very last find the result goes over toward the top right.
TEST_F(FindTheDifferencesTest, AllFivePairsEndTheGame) {
    until(kFirstPairReady + 0.1f);
    std::vector<int> pairs;
    for (int n = 0; n < Game::kPairCount; ++n) {
        pairs.push_back(game->pair());
        findAll();
        tap(kNowhere);
        EXPECT_EQ(played("sfx/wrong"), 0);
        if (n + 1 < Game::kPairCount) advance(kNextPairReady + 0.1f);
    }
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(score(), "0250");
    advance(2.4f);
    EXPECT_EQ(played("sfx/timering"), 0);
    advance(0.2f);
    EXPECT_EQ(played("sfx/timering"), 1);
    EXPECT_EQ(transitions(), std::vector<std::string>{"fade_tr"});
    EXPECT_EQ(GlobalVar::resultsGame, 3);
    EXPECT_EQ(GlobalVar::resultsScore, 250);
    EXPECT_EQ(GlobalVar::resultsStar, 5);
    EXPECT_EQ(GlobalVar::resultsType, 1);
}

// Between two pairs the finished one shrinks away and its stars fade.
TEST_F(FindTheDifferencesTest, AFinishedPairMakesWayForTheNext) {
    until(kFirstPairReady + 0.1f);
    const int first = game->pair();
    findAll();
    advance(1.0f + 0.5f + 2 * test::kFrame);
    for (eng::Sprite* star : game->starMarkers()) EXPECT_EQ(star->getOpacity(), 0);
    EXPECT_NE(game->pair(), first);
    tap(centre(spots()[0].rectA));
    EXPECT_EQ(score(), "0050");
    advance(1.5f);
    tap(centre(spots()[0].rectA));
    EXPECT_EQ(score(), "0060");
}

struct Second {
    float sinceOpened;
    const char* timer;
    int ticks;
};

// Its own tick for the last nine seconds; at 00:00 the result goes over at once.
TEST_F(FindTheDifferencesTest, TimeUpHandsOverTheScore) {
    until(kFirstPairReady + 0.1f);
    tap(centre(spots()[0].rectA));
    for (const Second& c :
         {Second{4.5f, "01:26", 0}, Second{20.5f, "01:10", 0}, Second{21.5f, "01:09", 0}, Second{30.5f, "01:00", 0},
          Second{31.5f, "00:59", 0}, Second{81.5f, "00:09", 0}, Second{82.5f, "00:08", 1}, Second{89.5f, "00:01", 8}}) {
        until(c.sinceOpened);
        EXPECT_EQ(timerOf(game), c.timer) << c.sinceOpened;
        EXPECT_EQ(played("sfx/timertick"), c.ticks) << c.sinceOpened;
    }
    until(90 + test::kFrame);
    EXPECT_EQ(played("sfx/timertick"), 9);
    EXPECT_EQ(played("sfx/timetick"), 0);
    EXPECT_EQ(played("sfx/timering"), 1);
    EXPECT_EQ(GlobalVar::resultsScore, 10);
    EXPECT_EQ(GlobalVar::resultsStar, 1);
    advance(1.1f);
    EXPECT_EQ(currentScreen(), "SceneResult");
}

// Home (the back key acts the same) leads home through a fade; time running out during the bounce
// hands nothing over.
TEST_F(FindTheDifferencesTest, HomeWinsOverTimeUp) {
    until(89.8f);
    tap(kHome);
    EXPECT_EQ(sounds().back(), "sfx/touch");
    until(90.4f);
    EXPECT_EQ(transitions(), std::vector<std::string>{"fade"});
    EXPECT_EQ(played("sfx/timering"), 0);
    EXPECT_EQ(GlobalVar::resultsGame, 0);
    advance(1.1f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
}

}  // namespace
