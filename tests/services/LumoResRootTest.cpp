/*
 * Checks how the resource root is read from the scrambled user store and when the answer is kept
 * in LumoRes::respath. The fixture runs init() before each case, because a lookup without a key
 * throws. The cases write the "resourcespath" entry, ask getResourcesPath() and then see whether a
 * later write still changes the answer.
 */
#include "services/LumoRes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "services/LumoUserData.h"
#include "tests/services/ServicesTest.h"

namespace {

class LumoResRootTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LumoUserData::init();
    }
};

TEST_F(LumoResRootTest, WithNothingStoredTheRootIsEmptyAndLookedUpAgain) {
    EXPECT_EQ(LumoRes::getResourcesPath(), "");
    EXPECT_TRUE(storedEntries().empty());
    LumoUserData::SaveStringData("resourcespath", "/data/app/Resources/");
    EXPECT_EQ(LumoRes::getResourcesPath(), "/data/app/Resources/");
}

TEST_F(LumoResRootTest, AStoredRootIsLoadedOnceAndKept) {
    LumoUserData::SaveStringData("resourcespath", "/data/app/Resources/");
    EXPECT_EQ(LumoRes::getResourcesPath(), "/data/app/Resources/");
    EXPECT_EQ(LumoRes::respath, "/data/app/Resources/");
    LumoUserData::SaveStringData("resourcespath", "/elsewhere/");
    EXPECT_EQ(LumoRes::getResourcesPath(), "/data/app/Resources/");
}

// "abc/" is returned, yet the next call reads the store again and gets "/data/". Only a root of
// more than four characters is kept.
TEST_F(LumoResRootTest, ARootOfFourCharactersCountsAsUnset) {
    LumoUserData::SaveStringData("resourcespath", "abc/");
    EXPECT_EQ(LumoRes::getResourcesPath(), "abc/");
    LumoUserData::SaveStringData("resourcespath", "/data/");
    EXPECT_EQ(LumoRes::getResourcesPath(), "/data/");
}

TEST_F(LumoResRootTest, AnUnreadableStoredRootIsLoggedAndCountsAsNone) {
    std::string tooManyNumbers;
    // 200 numbers are more than the fallback key has bytes (122), so unscrambling fails. The
    // lookup logs that and returns an empty root.
    for (int i = 0; i < 200; ++i) tooManyNumbers += "1a";
    eng::UserDefault::getInstance().setStringForKey(LumoUserData::_EncryptString("resourcespath", true),
                                                    tooManyNumbers);
    EXPECT_EQ(LumoRes::getResourcesPath(), "");
    EXPECT_TRUE(eng::Log::contains("stored resource root unreadable"));
}

TEST_F(LumoResRootTest, BeforeInitTheStoreErrorReachesTheCaller) {
    restart();
    // The failed first call also sets the key, so the second one gets through and finds nothing
    // stored.
    EXPECT_THROW(LumoRes::getResourcesPath(), std::invalid_argument);
    EXPECT_EQ(LumoRes::getResourcesPath(), "");
}

}  // namespace
