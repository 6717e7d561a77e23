/*
 * Checks the random helpers of GlobalVar by drawing many times and comparing the set of results
 * with the exact set expected. The range and letter draws take their randomness from the engine
 * that eng::seedRandom seeds, while shuffle takes it from the C library's srand, so a test must
 * seed the source its call uses. Table rows give the bounds with the expected result, and their
 * fixtures reseed before every row, so a row's outcome does not depend on which rows ran earlier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "services/GlobalVar.h"
#include "tests/support/CaseName.h"

namespace {

// Enough draws that a missing value means a fault and not bad luck: with 26 equally likely
// letters, a given one stays out of 2000 draws with a chance of (25/26)^2000, about 1e-34.
constexpr int kDraws = 2000;

// Both tables name a row by its bounds: "minus3_to_2".
template <typename Row>
std::string boundsName(const ::testing::TestParamInfo<Row>& info) {
    return test::caseName(info.param.a, " to ", info.param.b);
}

struct Bounds {
    int a, b;
    int low, high;  // the range every draw must cover exactly
};

class RandomBounds : public ::testing::TestWithParam<Bounds> {
protected:
    void SetUp() override { eng::seedRandom(7); }
};

TEST_P(RandomBounds, DrawsCoverExactlyTheRange) {
    const Bounds& c = GetParam();
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(GlobalVar::getRandom(c.a, c.b));
    // The set is sorted, so its ends are the smallest and largest draw. Together with the size
    // they rule out gaps: bounds 5 and 1 must give 1 to 5, five distinct values.
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1));
}

INSTANTIATE_TEST_SUITE_P(Table, RandomBounds,
                         ::testing::Values(Bounds{3, 3, 3, 3}, Bounds{1, 6, 1, 6}, Bounds{-3, 2, -3, 2},
                                           // Reversed bounds are read in order.
                                           Bounds{5, 1, 1, 5}),
                         boundsName<Bounds>);

TEST(GetRandom, WholeIntRangeStaysValid) {
    eng::seedRandom(1);
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, a count that does not fit an int, so the call runs where
        // signed arithmetic on the bounds could overflow.
        const int draw = GlobalVar::getRandom(INT_MIN, INT_MAX);
        EXPECT_GE(draw, INT_MIN);
        EXPECT_LE(draw, INT_MAX);
    }
    EXPECT_EQ(GlobalVar::getRandom(INT_MAX, INT_MAX), INT_MAX);
}

TEST(GetRandom, DrawsFromTheSharedEngine) {
    eng::seedRandom(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(GlobalVar::getRandom(0, 1000));
    eng::seedRandom(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GlobalVar::getRandom(0, 1000), first[static_cast<size_t>(i)]);
}

struct LetterBounds {
    int a, b;
    const char* letters;  // every letter the draws must give, and nothing else
};

class RandomHuruf : public ::testing::TestWithParam<LetterBounds> {
protected:
    void SetUp() override { eng::seedRandom(11); }
};

TEST_P(RandomHuruf, DrawsCapitalsInTheClampedRange) {
    const LetterBounds& c = GetParam();
    std::set<std::string> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(GlobalVar::getRandomHuruf(c.a, c.b));
    std::set<std::string> expected;
    for (const char* p = c.letters; *p; ++p) expected.insert(std::string(1, *p));
    // Comparing whole sets catches a missing letter as well as a stray one. Bounds -5 and 40 clamp
    // to 0 and 25, the full alphabet.
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RandomHuruf,
                         ::testing::Values(LetterBounds{0, 0, "A"}, LetterBounds{25, 25, "Z"},
                                           LetterBounds{-5, 40, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                                           LetterBounds{2, 4, "CDE"},
                                           // Both bounds past the alphabet, or reversed.
                                           LetterBounds{30, 40, "Z"}, LetterBounds{-9, -1, "A"},
                                           LetterBounds{3, 1, "BCD"}),
                         boundsName<LetterBounds>);

std::vector<int> shuffled(std::vector<int> values, unsigned seed) {
    std::srand(seed);
    GlobalVar::shuffle(values.data(), static_cast<unsigned>(values.size()));
    return values;
}

TEST(Shuffle, FewerThanTwoValuesStayPut) {
    std::vector<int> one{4};
    GlobalVar::shuffle(one.data(), 1);
    EXPECT_EQ(one, std::vector<int>{4});
    GlobalVar::shuffle(one.data(), 0);
    EXPECT_EQ(one, std::vector<int>{4});
    // Nothing to compare here: the call passes by returning without touching the null pointer,
    // although the count is 5.
    GlobalVar::shuffle(nullptr, 5);
}

TEST(Shuffle, KeepsTheValuesAndMovesThem) {
    std::vector<int> values(10);
    std::iota(values.begin(), values.end(), 0);
    bool moved = false;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        std::vector<int> result = shuffled(values, seed);
        // One seed may leave the order as it was, so the flag gathers over all 50. It must be read
        // before the sort below, which undoes the shuffle.
        moved = moved || result != values;
        std::sort(result.begin(), result.end());
        EXPECT_EQ(result, values) << "seed " << seed;
    }
    EXPECT_TRUE(moved);
}

TEST(Shuffle, TwoValuesSometimesSwap) {
    std::set<std::vector<int>> outcomes;
    for (unsigned seed = 1; seed <= 50; ++seed) outcomes.insert(shuffled({1, 2}, seed));
    // Both orders must turn up, so a shuffle that always swaps fails just as one that never does.
    EXPECT_EQ(outcomes, (std::set<std::vector<int>>{{1, 2}, {2, 1}}));
}

// The sequence of rand differs between platforms, so two runs are compared with each other and not
// with a fixed order.
TEST(Shuffle, FollowsTheCLibrarySeed) { EXPECT_EQ(shuffled({1, 2, 3, 4, 5, 6}, 9), shuffled({1, 2, 3, 4, 5, 6}, 9)); }

}  // namespace
