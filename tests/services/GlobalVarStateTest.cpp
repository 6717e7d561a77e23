/*
 * Checks the shared state of GlobalVar: its starting values and the language choice, which lives
 * both in a static field and in the stored user defaults. The language tests keep those defaults
 * in a temporary folder and reload them to act out a new run.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "services/GlobalVar.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

// Reads the fields without setting them first, so a test that runs earlier in the same process
// must put back what it changes.
TEST(GlobalVarState, StartsEmpty) {
    EXPECT_EQ(GlobalVar::winSize, eng::Vec2());
    EXPECT_EQ(GlobalVar::relativeSize, eng::Vec2());
    EXPECT_EQ(GlobalVar::language, 0);
    EXPECT_EQ(GlobalVar::resultsGame, 0);
    EXPECT_EQ(GlobalVar::resultsType, 0);
    EXPECT_EQ(GlobalVar::resultsStar, 0);
    EXPECT_EQ(GlobalVar::resultsScore, 0);
}

class Language : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance().setWritablePath(data.path());
        // Must follow the new path, so that the defaults are read from the temporary folder.
        eng::UserDefault::reload();
    }
    void TearDown() override {
        GlobalVar::language = 0;
        eng::FileUtils::getInstance().setWritablePath("");
        eng::UserDefault::reload();
    }

    fixtures::TempDir data;
};

// Nothing is stored in the new folder, so getLanguage() falls back to 0 and also overwrites the 1
// in the field.
TEST_F(Language, DefaultsToIndonesian) {
    GlobalVar::language = 1;
    EXPECT_EQ(GlobalVar::getLanguage(), 0);
    EXPECT_EQ(GlobalVar::language, 0);
}

TEST_F(Language, IsStoredAcrossRuns) {
    GlobalVar::setLanguage(1);
    EXPECT_EQ(GlobalVar::language, 1);
    // Clearing the field and reloading leaves the stored value as the only source for the 1 read
    // below.
    GlobalVar::language = 0;
    eng::UserDefault::reload();
    // The fallback of -1 tells a missing key from a stored language.
    EXPECT_EQ(eng::UserDefault::getInstance().getIntegerForKey("USER_LANG", -1), 1);
    EXPECT_EQ(GlobalVar::getLanguage(), 1);
    EXPECT_EQ(GlobalVar::language, 1);
}

}  // namespace
