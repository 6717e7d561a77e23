// The games' ladders, paces and panel texts, edge by edge.
#include <gtest/gtest.h>

#include "games/GameTexts.h"
#include "games/SceneGameTapTap.h"
#include "games/SceneGameTebakKata.h"

namespace {

// A score and the stars it must earn. The tables below give the first and last score of each band,
// so a threshold moved by one point fails a row.
struct Band {
    int score;
    int stars;
};

// 900 to 1199 earn the band below's 4: every score has its own count.
TEST(SpellTheWordLadder, EveryBandEdge) {
    // Both sides of each threshold are listed: 149 still earns 1 star and 150 earns 2. Zero stands
    // alone with no star, and 5000 shows that the top band has no upper end.
    for (const Band& c : {Band{0, 0}, Band{1, 1}, Band{149, 1}, Band{150, 2}, Band{359, 2}, Band{360, 3}, Band{599, 3},
                          Band{600, 4}, Band{899, 4}, Band{900, 4}, Band{1199, 4}, Band{1200, 5}, Band{5000, 5}})
        EXPECT_EQ(starsFor(SceneGameTebakKata::kStarLadder, c.score), c.stars) << c.score;
}

// 300 to 399 earn the band below's 4.
TEST(TapTheMonkeyLadder, EveryBandEdge) {
    // The thresholds differ from the word game's: 49 earns 1 star and 50 earns 2, 399 still earns
    // 4 and 400 earns 5.
    for (const Band& c : {Band{0, 0}, Band{1, 1}, Band{49, 1}, Band{50, 2}, Band{119, 2}, Band{120, 3}, Band{199, 3},
                          Band{200, 4}, Band{299, 4}, Band{300, 4}, Band{399, 4}, Band{400, 5}, Band{2000, 5}})
        EXPECT_EQ(starsFor(SceneGameTapTap::kStarLadder, c.score), c.stars) << c.score;
}

TEST(TapTheMonkeyPace, FasterAsTimeRunsOut) {
    // Seconds left on the countdown with the rise and stay times expected for them.
    struct Case {
        int secondsLeft;
        float rise;
        float stay;
    };
    // The pace changes on reaching 60 and again on reaching 25: 61 still gives 0.5 and 1.0, 60
    // gives 0.4 and 0.8, 26 keeps that, and 25 gives 0.3 and 0.4.
    for (const Case& c : {Case{90, 0.5f, 1.0f}, Case{61, 0.5f, 1.0f}, Case{60, 0.4f, 0.8f}, Case{26, 0.4f, 0.8f},
                          Case{25, 0.3f, 0.4f}, Case{1, 0.3f, 0.4f}}) {
        EXPECT_FLOAT_EQ(SceneGameTapTap::paceFor(c.secondsLeft).riseTime, c.rise) << c.secondsLeft;
        EXPECT_FLOAT_EQ(SceneGameTapTap::paceFor(c.secondsLeft).stayTime, c.stay) << c.secondsLeft;
    }
}

TEST(GameTexts, ScoreHasAtLeastFourDigits) {
    // Four digits are a minimum, not a width: 8 is padded to 0008, while 12340 keeps all five
    // digits.
    const std::pair<int, const char*> cases[] = {{0, "0000"},   {8, "0008"},   {10, "0010"},   {99, "0099"},
                                                 {100, "0100"}, {999, "0999"}, {1000, "1000"}, {12340, "12340"}};
    for (const auto& [score, text] : cases) EXPECT_EQ(scoreText(score), text) << score;
}

TEST(GameTexts, TimerShowsMinutesAndSeconds) {
    // 70 splits into 1 minute and 10 seconds. A count below zero shows 00:00 rather than a
    // negative time.
    const std::pair<int, const char*> cases[] = {{90, "01:30"}, {70, "01:10"}, {69, "01:09"},
                                                 {60, "01:00"}, {59, "00:59"}, {10, "00:10"},
                                                 {9, "00:09"},  {0, "00:00"},  {-1, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(timerText(seconds), text) << seconds;
}

}  // namespace
