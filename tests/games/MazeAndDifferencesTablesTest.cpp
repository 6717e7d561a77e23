// The maze's and the find-the-differences game's tables: their star ladders, the maze's
// leg directions and its draw of the next maze.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "games/SceneGameLabirin.h"
#include "games/SceneGamePerbedaan.h"

namespace {

struct Band {
    int score;
    int stars;
};

// 160 to 199 earn the band below's 4.
TEST(MazeLadder, EveryBandEdge) {
    for (const Band& c : {Band{0, 0}, Band{10, 1}, Band{30, 1}, Band{40, 2}, Band{70, 2}, Band{80, 3}, Band{110, 3},
                          Band{120, 4}, Band{150, 4}, Band{160, 4}, Band{190, 4}, Band{200, 5}, Band{500, 5}})
        EXPECT_EQ(starsFor(SceneGameLabirin::kStarLadder, c.score), c.stars) << c.score;
}

TEST(FindTheDifferencesLadder, EveryBandEdge) {
    for (const Band& c : {Band{0, 0}, Band{1, 1}, Band{49, 1}, Band{50, 2}, Band{99, 2}, Band{100, 3}, Band{149, 3},
                          Band{150, 4}, Band{199, 4}, Band{200, 5}, Band{250, 5}})
        EXPECT_EQ(starsFor(SceneGamePerbedaan::kStarLadder, c.score), c.stars) << c.score;
}

unsigned shuffleSeed = 0;
unsigned seedOfTheTest() { return shuffleSeed; }

// The shuffle seeds with its clock: each second an order of all five, other seconds
// other orders.
TEST(FindTheDifferencesOrder, EachSeedAnOrderOfAllFivePairsSeedsDiffer) {
    std::set<std::array<int, 5>> orders;
    const auto clock = SceneGamePerbedaan::shuffleClock;
    SceneGamePerbedaan::shuffleClock = seedOfTheTest;
    for (shuffleSeed = 1; shuffleSeed <= 20; ++shuffleSeed) {
        std::array<int, 5> order{1, 2, 3, 4, 5};
        SceneGamePerbedaan::randomize(order.data(), 5);
        orders.insert(order);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::array<int, 5>{1, 2, 3, 4, 5})) << shuffleSeed;
    }
    SceneGamePerbedaan::shuffleClock = clock;
    EXPECT_GT(orders.size(), 1u);
}

// The longest move wins; ties go to down, up, left, right in this order.
TEST(MazeLegs, TheLongestMoveGivesTheDirection) {
    using G = SceneGameLabirin;
    struct Case {
        eng::Vec2 to;  // from (100, 100)
        int direction;
    };
    for (const Case& c :
         {Case{{100, 40}, G::kDown}, Case{{100, 160}, G::kUp}, Case{{40, 100}, G::kLeft}, Case{{160, 100}, G::kRight},
          Case{{100, 100}, G::kDown}, Case{{60, 60}, G::kDown}, Case{{140, 60}, G::kDown}, Case{{60, 140}, G::kUp},
          Case{{140, 140}, G::kUp}, Case{{161, 140}, G::kRight}, Case{{39, 61}, G::kLeft}})
        EXPECT_EQ(G::legDirection({100, 100}, c.to), c.direction) << c.to.x << ", " << c.to.y;
}

// Over many mazes each layout comes up, and never twice in a row.
TEST(MazeDraw, NeverTheSameMazeTwiceInARow) {
    std::srand(7);
    std::array<int, 6> seen{};
    int last = 0;
    for (int i = 0; i < 2000; ++i) {
        const int drawn = SceneGameLabirin::drawLayout(last);
        ASSERT_TRUE(drawn >= 1 && drawn <= 5) << drawn;
        ASSERT_NE(drawn, last) << i;
        ++seen[drawn];
        last = drawn;
    }
    for (int layout = 1; layout <= 5; ++layout) EXPECT_GT(seen[layout], 300) << layout;
}

}  // namespace
