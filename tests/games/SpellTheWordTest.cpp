// The spell-the-word game played by touches: tiles dragged onto the slots, the score,
// the words one after another, the countdown and the hand-over to the result screen.
#include <algorithm>
#include <set>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "games/GameTexts.h"
#include "games/SceneGameTebakKata.h"
#include "services/GlobalVar.h"
#include "services/screen/Destinations.h"
#include "tests/games/GameTest.h"
#include "tests/support/CaseName.h"

namespace {

constexpr float kOpening = 1.7f;
// The last tile of the longest word is in its row 1.9 s after the word came.
constexpr float kTilesInRow = 2.0f;
const eng::Vec2 kHome{50, 718};
const eng::Vec2 kPictureFrame{153, 440};
const eng::Vec2 kNowhere{900, 500};

eng::Vec2 slot(int i) { return {347.0f + 79.0f * static_cast<float>(i), 350}; }

class SpellTheWordTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GlobalVar::resultsGame = 1;
        opened = now();
        game = open<SceneGameTebakKata>();
    }
    // On to the first word, its tiles in their row.
    void firstWord() { advance(kOpening + kTilesInRow - static_cast<float>(now() - opened)); }

    // The current word's row, read from its picture.
    int word() const {
        auto* picture = game->getChildByTag<eng::Sprite*>(SceneGameTebakKata::kObjectTag);
        for (size_t row = 0; row < kWords.size(); ++row)
            if (picture && picture->getTexture()->getPath().ends_with(kWords[row].pictureName))
                return static_cast<int>(row);
        return -1;
    }
    int letterCount() const { return kWords[static_cast<size_t>(word())].letterCount(); }
    // Tile i shows letter i of the word.
    eng::Sprite* tile(int i) const { return game->getChildByTag<eng::Sprite*>(SceneGameTebakKata::kFirstTileTag + i); }
    char letterOf(int i) const { return kWords[static_cast<size_t>(word())].word[static_cast<size_t>(i)]; }
    void drag(int i, const eng::Vec2& to, void (*end)(const eng::Vec2&) = touchUp) {
        touchDown(tile(i)->getPosition());
        touchMove(to);
        end(to);
    }
    // A tile whose letter does not belong in slot 0.
    int wrongTileForFirstSlot() const {
        for (int i = 1; i < letterCount(); ++i)
            if (letterOf(i) != letterOf(0)) return i;
        return -1;
    }
    // Each tile onto its slot, `gap` seconds apart; then on until the last one is there.
    void spellWord(float gap = 0.25f) {
        for (int i = 0; i < letterCount(); ++i) {
            drag(i, slot(i));
            advance(gap);
        }
        advance(std::max(0.0f, 0.25f - gap));
    }
    // How many sounds so far begin so: "sfx/true" the praises, "sfx/benda_" the words' names.
    int heard(const std::string& start) const {
        const std::vector<std::string> all = sounds();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const std::string& s) { return s.starts_with(start); }));
    }
    std::string timer() const { return timerOf(game); }
    std::string score() const { return scoreOf(game); }

    SceneGameTebakKata* game = nullptr;
    double opened = 0;
};

TEST_F(SpellTheWordTest, OpensWithTheTitleAndTheFirstWordAfterItsOpening) {
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx/title_bermain_tebak_kata"});
    EXPECT_EQ(events("music")[0].field("path"), "sfx/theme_play.ogg");
    EXPECT_EQ(timer(), "01:00");
    EXPECT_EQ(score(), "0000");
    tap(kPictureFrame);
    advance(kOpening - 0.1f);
    EXPECT_EQ(word(), -1);
    ASSERT_EQ(sounds().size(), 1u);
    firstWord();
    ASSERT_GE(word(), 0);
    EXPECT_EQ(sounds().back(), kWords[static_cast<size_t>(word())].soundName);
    tap(kPictureFrame);
    tap(kPictureFrame);
    EXPECT_EQ(played(kWords[static_cast<size_t>(word())].soundName), 3);
}

// The tiles take the row's home points in a mixed order, one each, rising from the left.
TEST_F(SpellTheWordTest, TilesAreShuffledOverTheRow) {
    firstWord();
    const WordEntry& entry = kWords[static_cast<size_t>(word())];
    std::set<float> xs;
    for (int i = 0; i < letterCount(); ++i) {
        EXPECT_FLOAT_EQ(tile(i)->getPositionY(), 185) << i;
        xs.insert(tile(i)->getPositionX());
    }
    ASSERT_EQ(xs.size(), static_cast<size_t>(letterCount()));
    EXPECT_FLOAT_EQ(*xs.begin(), entry.firstX);
    EXPECT_FLOAT_EQ(*xs.rbegin(), entry.firstX + entry.step * static_cast<float>(letterCount() - 1));
    EXPECT_EQ(tile(letterCount()), nullptr);
}

TEST_F(SpellTheWordTest, ARightDropFillsTheSlotAndScoresTen) {
    firstWord();
    drag(0, slot(0));
    EXPECT_EQ(score(), "0010");
    EXPECT_EQ(played("sfx/star"), 1);
    advance(0.25f);
    EXPECT_FLOAT_EQ(tile(0)->getPositionX(), slot(0).x);
    EXPECT_FLOAT_EQ(tile(0)->getPositionY(), slot(0).y);
    // A placed tile stays.
    drag(0, kNowhere);
    advance(0.4f);
    EXPECT_FLOAT_EQ(tile(0)->getPositionX(), slot(0).x);
}

// Wrong letter or a filled slot: minus 2, never below 0, and the tile flies home.
TEST_F(SpellTheWordTest, AWrongDropCostsTwoAndSendsTheTileHome) {
    firstWord();
    const int wrong = wrongTileForFirstSlot();
    ASSERT_GT(wrong, 0);
    const eng::Vec2 home = tile(wrong)->getPosition();
    drag(wrong, slot(0));
    EXPECT_EQ(score(), "0000");
    EXPECT_EQ(played("sfx/wrong"), 1);
    advance(0.35f);
    EXPECT_EQ(tile(wrong)->getPosition(), home);
    drag(0, slot(0));
    advance(0.25f);
    drag(wrong, slot(0));
    EXPECT_EQ(score(), "0008");
    EXPECT_EQ(played("sfx/wrong"), 2);
}

// In a word with a letter twice, either tile of it fits either slot of it, while empty.
TEST_F(SpellTheWordTest, ATwinLetterFitsEitherSlotButNotAFilledOne) {
    firstWord();
    auto twins = [this]() -> std::pair<int, int> {
        for (int i = 0; i < letterCount(); ++i)
            for (int j = i + 1; j < letterCount(); ++j)
                if (letterOf(i) == letterOf(j)) return {i, j};
        return {-1, -1};
    };
    while (twins().first < 0) {
        spellWord();
        advance(1.0f + kTilesInRow);
    }
    const auto [first, second] = twins();
    const int stars = played("sfx/star");
    drag(second, slot(first));
    advance(0.25f);
    EXPECT_EQ(played("sfx/star"), stars + 1);
    drag(first, slot(first));
    EXPECT_EQ(played("sfx/wrong"), 1);
    advance(0.35f);
    drag(first, slot(second));
    EXPECT_EQ(played("sfx/star"), stars + 2);
}

// Outside every slot, on a slot beyond the word, or taken away by the system over its
// own slot: home again, silently.
TEST_F(SpellTheWordTest, ADropOffTheSlotsChangesNothing) {
    firstWord();
    while (letterCount() == kMaxLetters) {
        spellWord();
        advance(1.5f + kTilesInRow);
    }
    const eng::Vec2 home = tile(0)->getPosition();
    const size_t heard = sounds().size();
    drag(0, kNowhere);
    drag(0, slot(kMaxLetters - 1));
    drag(0, slot(0), touchCancel);
    advance(0.35f);
    EXPECT_EQ(tile(0)->getPosition(), home);
    EXPECT_EQ(sounds().size(), heard + 3);  // the touch of each pick-up
    EXPECT_EQ(score(), scoreText(10 * static_cast<int>(played("sfx/star"))));
}

// Praise, then a different word a second later.
TEST_F(SpellTheWordTest, ASpelledWordIsPraisedAndAnotherFollows) {
    firstWord();
    const int first = word();
    spellWord();
    const std::string praise = sounds().back();
    EXPECT_TRUE(praise >= "sfx/true1" && praise <= "sfx/true4") << praise;
    advance(0.9f);
    EXPECT_EQ(word(), first);
    advance(0.1f);
    EXPECT_NE(word(), first);
    EXPECT_EQ(sounds().back(), kWords[static_cast<size_t>(word())].soundName);
    EXPECT_EQ(score(), scoreText(10 * kWords[static_cast<size_t>(first)].letterCount()));
}

// However quick the drops, a word is praised once and followed by one word.
TEST_F(SpellTheWordTest, QuickDropsFinishAWordOnce) {
    for (const float gap : {0.1f, 0.0f}) {
        SCOPED_TRACE(gap);
        game = open<SceneGameTebakKata>();
        opened = now();
        firstWord();
        const int first = word();
        const int praises = heard("sfx/true");
        const int names = heard("sfx/benda_");
        spellWord(gap);
        advance(1.0f + kTilesInRow);
        EXPECT_EQ(heard("sfx/true"), praises + 1);
        EXPECT_EQ(heard("sfx/benda_"), names + 1);
        EXPECT_NE(word(), first);
    }
}

// Words come one after another at random, never the same twice in a row.
TEST_F(SpellTheWordTest, NeverTheSameWordTwiceInARow) {
    firstWord();
    std::vector<int> words{word()};
    while (words.size() < 30) {
        spellWord(0);
        advance(1.0f);
        words.push_back(word());
    }
    for (size_t i = 1; i < words.size(); ++i) EXPECT_NE(words[i], words[i - 1]) << i;
    EXPECT_EQ(std::set<int>(words.begin(), words.end()).size(), kWords.size());
}

struct Second {
    float sinceStart;
    const char* timer;
    int ticks;
};

// The last ten seconds tick; at 0 the result goes to the result screen.
TEST_F(SpellTheWordTest, CountsDownSixtySecondsThenHandsOverTheResult) {
    GlobalVar::resultsType = 0;
    advance(kOpening + 1.5f - static_cast<float>(now() - opened));
    EXPECT_EQ(timer(), "00:59");
    firstWord();
    const int expected = 10 * letterCount() - 2;
    spellWord();
    advance(1.0f + kTilesInRow);
    drag(wrongTileForFirstSlot(), slot(0));
    for (const Second& c : {Second{50.5f, "00:10", 0}, Second{51.5f, "00:09", 1}, Second{59.5f, "00:01", 9}}) {
        advance(kOpening + c.sinceStart - static_cast<float>(now() - opened));
        EXPECT_EQ(timer(), c.timer) << c.sinceStart;
        EXPECT_EQ(played("sfx/timetick"), c.ticks) << c.sinceStart;
    }
    EXPECT_TRUE(transitions().empty());
    advance(0.5f + 2 * test::kFrame);
    EXPECT_EQ(timer(), "00:00");
    EXPECT_EQ(played("sfx/timetick"), 10);
    EXPECT_EQ(played("sfx/timering"), 1);
    EXPECT_EQ(transitions(), std::vector<std::string>{"fade_bl"});
    EXPECT_EQ(events("transition")[0].field("duration"), "1.000000");
    EXPECT_EQ(GlobalVar::resultsType, 1);
    EXPECT_EQ(GlobalVar::resultsGame, 1);
    EXPECT_EQ(GlobalVar::resultsScore, expected);
    EXPECT_EQ(GlobalVar::resultsStar, starsFor(SceneGameTebakKata::kStarLadder, expected));
    advance(1.1f);
    EXPECT_EQ(currentScreen(), "SceneResult");
}

class SpellTheWordWayOutTest : public SpellTheWordTest, public ::testing::WithParamInterface<bool> {};

// Home or the back key wins over a time-up during the bounce: home, and no result; a
// second press changes nothing.
TEST_P(SpellTheWordWayOutTest, HomeDuringTheLastSecondWinsOverTimeUp) {
    advance(kOpening + 59.8f - static_cast<float>(now() - opened));
    GetParam() ? pressBack() : tap(kHome);
    EXPECT_EQ(played("sfx/touch"), 1);
    tap(kHome);
    pressBack();
    advance(0.45f);
    EXPECT_TRUE(transitions().empty());
    advance(0.1f);
    EXPECT_EQ(transitions(), std::vector<std::string>{"fade"});
    EXPECT_EQ(played("sfx/timering"), 0);
    EXPECT_EQ(GlobalVar::resultsType, 0);
    advance(1.1f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
    EXPECT_EQ(played("sfx/touch"), 1);
}

INSTANTIATE_TEST_SUITE_P(HomeAndBack, SpellTheWordWayOutTest, ::testing::Bool(),
                         [](const auto& p) { return test::caseName(p.param ? "BackKey" : "Home"); });

}  // namespace
