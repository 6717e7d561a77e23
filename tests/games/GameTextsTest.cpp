// The games' ladders and panel texts, edge by edge.
#include <gtest/gtest.h>

#include "games/GameTexts.h"
#include "games/SceneGameTebakKata.h"

namespace {

// One row of the ladder check: a score and its expected stars.
struct Band {
    int score;
    int stars;
};

// 900 to 1199 earn the band below's 4: every score has its own count.
TEST(SpellTheWordLadder, EveryBandEdge) {
    // Neighbouring rows hold each threshold from both sides: 359 earns 2 stars and 360 earns 3,
    // 1199 earns 4 and 1200 earns 5.
    for (const Band& c : {Band{0, 0}, Band{1, 1}, Band{149, 1}, Band{150, 2}, Band{359, 2}, Band{360, 3},
                          Band{599, 3}, Band{600, 4}, Band{899, 4}, Band{900, 4}, Band{1199, 4}, Band{1200, 5},
                          Band{5000, 5}})
        EXPECT_EQ(starsFor(SceneGameTebakKata::kStarLadder, c.score), c.stars) << c.score;
}

TEST(GameTexts, ScoreHasAtLeastFourDigits) {
    // Padding fills up to four digits and never cuts: 99 becomes 0099, 1000 stays as it is, and
    // 12340 runs to five.
    const std::pair<int, const char*> cases[] = {{0, "0000"},   {8, "0008"},   {10, "0010"},   {99, "0099"},
                                                 {100, "0100"}, {999, "0999"}, {1000, "1000"}, {12340, "12340"}};
    for (const auto& [score, text] : cases) EXPECT_EQ(scoreText(score), text) << score;
}

TEST(GameTexts, TimerShowsMinutesAndSeconds) {
    // 60 and 59 check the step from a full minute to seconds alone, 10 and 9 the leading zero of
    // the seconds. Below zero the text stays at 00:00.
    const std::pair<int, const char*> cases[] = {{90, "01:30"}, {70, "01:10"}, {69, "01:09"}, {60, "01:00"},
                                                 {59, "00:59"}, {10, "00:10"}, {9, "00:09"},  {0, "00:00"},
                                                 {-1, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(timerText(seconds), text) << seconds;
}

}  // namespace
