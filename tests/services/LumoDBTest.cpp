/*
 * Checks the records kept for each module, such as start date, play length, uses, high score and
 * trophies, together with the user's points and the named counters. The tests write through LumoDB
 * and read back either through it or directly from LumoUserData, which shows the keys and the raw
 * numbers behind the texts. The store must be set up before any record is used. The clock is a
 * replaceable function, so start dates can be tested with fixed days.
 */
#include "services/LumoDB.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "services/LumoUserData.h"
#include "tests/services/ServicesTest.h"

namespace {

class LumoDBTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LumoUserData::init();
    }
    void TearDown() override {
        // The clock is a static member that some tests replace. Restoring it here also works when
        // a test stops early at a failure.
        LumoDB::now = [] { return std::time(nullptr); };
        ServicesTest::TearDown();
    }
    static void repeat(int times, const std::function<void()>& step) {
        for (int i = 0; i < times; ++i) step();
    }
};

TEST_F(LumoDBTest, AFreshStoreReadsAsNothingDone) {
    // The text getters have their own forms for "nothing yet", and reading them needs no earlier
    // write.
    EXPECT_EQ(LumoDB::getStartModule(1), "-");
    EXPECT_EQ(LumoDB::getLengthModule(1), "00:00:00");
    EXPECT_EQ(LumoDB::getUsedModule(1), "0 X");
    EXPECT_EQ(LumoDB::getHighScoresModule(1), "0");
    EXPECT_EQ(LumoDB::getTrophyTagModule(1), 0);
    EXPECT_EQ(LumoDB::getUserXP(), 0);
    EXPECT_EQ(LumoDB::getUsing("quiz"), 0);
}

TEST_F(LumoDBTest, RecordsLiveUnderTheirKeysScrambled) {
    LumoDB::setTrophyTagModule(3);
    LumoDB::incrementUserXP(7);
    LumoDB::setUsedModule(4);
    LumoDB::setHighScoresModule(5, 90);
    LumoDB::incrementUsing("quiz");
    LumoDB::setMapState(6, 2);
    LumoDB::setMapStar(6, 3);
    // 3700 s is 1 h, 1 min and 40 s, kept as three separate records.
    LumoDB::setLengthModule(8, 3700);
    struct Record {
        const char* key;
        int value;
    } records[] = {{"trophyTag3", 1}, {"UserXP", 7},     {"used4", 1},     {"highscore5", 90}, {"quiz", 1},
                   {"MAP_6_", 2},     {"MAPSTAR_6_", 3}, {"length_h8", 1}, {"length_m8", 1},   {"length_s8", 40}};
    // The default -1 differs from all expected values, so a missing key cannot pass.
    for (const auto& r : records) EXPECT_EQ(LumoUserData::LoadIntData(r.key, -1), r.value) << r.key;
    // An equal count shows that the calls left no further entries; the names in the store are
    // scrambled, so the plain word "trophy" must not be found in them.
    EXPECT_EQ(storedEntries().size(), std::size(records));
    for (const auto& [name, value] : storedEntries()) EXPECT_EQ(name.find("trophy"), std::string::npos) << name;
}

TEST_F(LumoDBTest, CountersStopAtTheirLimits) {
    // The eleventh call is the first past the limit.
    repeat(11, [] { LumoDB::setTrophyTagModule(1); });
    EXPECT_EQ(LumoDB::getTrophyTagModule(1), 10);
    LumoDB::setTrophyTagModule(1);
    EXPECT_EQ(LumoDB::getTrophyTagModule(1), 10);

    // Starts one below the limit: the first of the three calls reaches 999 and the other two leave
    // it there.
    LumoUserData::SaveIntData("quiz", 998);
    repeat(3, [] { LumoDB::incrementUsing("quiz"); });
    EXPECT_EQ(LumoDB::getUsing("quiz"), 999);

    // Without a limit the int range is the end, not a wrap to negative.
    LumoUserData::SaveIntData("UserXP", INT_MAX - 1);
    LumoDB::incrementUserXP(5);
    EXPECT_EQ(LumoDB::getUserXP(), INT_MAX);
    LumoUserData::SaveIntData("used1", INT_MAX);
    LumoDB::setUsedModule(1);
    EXPECT_EQ(LumoDB::getUsedModule(1), std::to_string(INT_MAX) + " X");
    // A stored value above the limit is brought down to 999 by the next call.
    LumoUserData::SaveIntData("quiz", INT_MAX);
    LumoDB::incrementUsing("quiz");
    EXPECT_EQ(LumoDB::getUsing("quiz"), 999);
}

TEST_F(LumoDBTest, PlayLengthsAddUpWithoutCarrying) {
    // Each call is split into hours, minutes and seconds, and each part is added to its own
    // record, so 59 and 59 give 118 seconds and not 1:58. Exactly 3600 s counts as 60 minutes,
    // while 3700 s already gives an hour.
    struct Case {
        std::vector<int> lengths;
        const char* text;
    } cases[] = {
        {{3600}, "00:60:00"},       {{3700}, "01:01:40"},        {{59, 59}, "00:00:118"},         {{3661}, "01:01:01"},
        {{7200, 7200}, "04:00:00"}, {{3600, 3600}, "00:120:00"}, {{36000 * 10 + 5}, "100:00:05"},
    };
    // Lengths add up in the store, so each case needs a module of its own.
    int module = 10;
    for (const auto& c : cases) {
        for (int seconds : c.lengths) LumoDB::setLengthModule(module, seconds);
        EXPECT_EQ(LumoDB::getLengthModule(module), c.text) << c.text;
        ++module;
    }
    LumoUserData::SaveIntData("length_s1", INT_MAX - 10);
    LumoDB::setLengthModule(1, 59);
    EXPECT_EQ(LumoDB::getLengthModule(1), "00:00:" + std::to_string(INT_MAX));
}

TEST_F(LumoDBTest, AHighScoreIsStoredOnlyWhenBeaten) {
    EXPECT_TRUE(LumoDB::setHighScoresModule(1, 50));
    // An equal score does not count as beaten; only a higher one is stored and answered with true.
    EXPECT_FALSE(LumoDB::setHighScoresModule(1, 50));
    EXPECT_FALSE(LumoDB::setHighScoresModule(1, 10));
    EXPECT_TRUE(LumoDB::setHighScoresModule(1, 60));
    EXPECT_EQ(LumoDB::getHighScores(1), 60);
    EXPECT_EQ(LumoDB::getHighScoresModule(1), "60");
}

// Builds a local time for the fake clock. The struct counts years from 1900 and months from 0, and
// -1 lets mktime work out daylight saving itself. Noon keeps the date the same even if the hour
// shifts by one.
std::time_t localNoon(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST_F(LumoDBTest, TheStartDateIsStoredOnceAndPrintedWithTwoDigitDayAndMonth) {
    LumoDB::now = [] { return localNoon(2024, 3, 5); };
    LumoDB::setStartModule(2);
    EXPECT_EQ(LumoUserData::LoadIntData("start_d2", 0), 5);
    EXPECT_EQ(LumoUserData::LoadIntData("start_m2", 0), 3);
    EXPECT_EQ(LumoUserData::LoadIntData("start_y2", 0), 2024);
    EXPECT_EQ(LumoDB::getStartModule(2), "05-03-2024");
    // A later clock must not change module 2, which already has its date, while module 3 gets the
    // new one.
    LumoDB::now = [] { return localNoon(2025, 11, 23); };
    LumoDB::setStartModule(2);
    EXPECT_EQ(LumoDB::getStartModule(2), "05-03-2024");
    LumoDB::setStartModule(3);
    EXPECT_EQ(LumoDB::getStartModule(3), "23-11-2025");
}

TEST_F(LumoDBTest, EveryRecordNeedsTheStoreSetUp) {
    // After the restart init is not called again, so reading throws and does not quietly return a
    // default.
    restart();
    EXPECT_THROW(LumoDB::getUserXP(), std::invalid_argument);
}

}  // namespace
