// The wrappers that build their own Java arguments, against a stand-in Java VM: the
// call trace shows what reaches Java.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Config.h"
#include "engine/platform/FileUtils.h"
#include "services/GlobalVar.h"
#include "tests/services/WrappersJavaTest.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

using stand_in::Call;
using stand_in::StandInJava;

TEST(WrappersJava, ShareUrlSharesTheTextThroughTheLibraryWrapper) {
    StandInJava java;
    GlobalVar::jniShareUrl("Ayo baca \"Tiko\"");
    // The trace puts each string argument in quotes and escapes the quotes inside it, so the
    // expected text carries both the outer pair and the backslashes.
    const std::vector<Call> expected{{"com/lumoworks/library/CreativeWrapper", "shareText", R"("Ayo baca \"Tiko\"")"}};
    EXPECT_EQ(java.calls, expected);
}

TEST(WrappersJava, ShareAppSharesTheStorePageOfThePackage) {
    StandInJava java;
    GlobalVar::jniShareApp();
    const std::vector<Call> expected{{"com/lumoworks/wrapper/CreativeWrapper", "getPackageName", ""},
                                     {"com/lumoworks/wrapper/CreativeWrapper", "shareText",
                                      "\"" + std::string(config::kStoreDetailsUrlPrefix) + "com.lumoworks.tiko\""}};
    EXPECT_EQ(java.calls, expected);
}

TEST(WrappersJava, CopyScreenshotPassesTheWritableFolderAndTheName) {
    fixtures::TempDir data;
    eng::FileUtils::getInstance().setWritablePath(data.path());
    StandInJava java;
    GlobalVar::jniCopyScreenshot("shot.png");
    // Reset before the check, so the singleton doesn't keep pointing into a folder that goes away
    // with the test.
    eng::FileUtils::getInstance().setWritablePath("");
    // The first argument is the folder joined with the name, the second the bare name.
    const std::vector<Call> expected{
        {"com/lumoworks/wrapper/CreativeWrapper", "copyFileToSD", "\"" + data.path() + "shot.png\", \"shot.png\""}};
    EXPECT_EQ(java.calls, expected);
}

}  // namespace
