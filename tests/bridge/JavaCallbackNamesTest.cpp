#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/bridge/ExportedSymbols.h"
#include "tests/support/CaseName.h"

namespace {

// The native methods of the Java layer, exported by the app library under their JNI names.
const char* const kCallbacks[] = {
    "Java_com_lumoworks_wrapper_CreativeWrapper_onAppPaused",
    "Java_com_lumoworks_wrapper_CreativeWrapper_onAppResumed",
    "Java_com_lumoworks_wrapper_CreativeWrapper_onCopyFileToSDSuccess",
    "Java_com_lumoworks_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown",
    "Java_com_lumoworks_library_AdMobInterstitialAdsWrapper_onInterstitialShown",
    "Java_com_lumoworks_library_VmaxInterstitialWrapper_onInterstitialShown",
    "Java_com_lumoworks_library_ChartboostWrapper_onInterstitialShown",
    "Java_com_lumoworks_library_InmobiInterstitialAdsWrapper_onInterstitialShown",
    "Java_com_lumoworks_library_KidozInterstitialAdsWrapper_onInterstitialShown",
    "Java_com_lumoworks_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed",
    "Java_com_lumoworks_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed",
    "Java_com_lumoworks_library_VmaxInterstitialWrapper_onInterstitialDismissed",
    "Java_com_lumoworks_library_ChartboostWrapper_onInterstitialDismissed",
    "Java_com_lumoworks_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed",
    "Java_com_lumoworks_library_KidozInterstitialAdsWrapper_onInterstitialDismissed",
    "Java_com_lumoworks_library_AdMobBannerWrapper_onBannerLoaded",
    "Java_com_lumoworks_library_InmobiBannerAdsWrapper_onBannerLoaded",
    "Java_com_lumoworks_library_KidozBannerWrapper_onBannerLoaded",
    "Java_com_lumoworks_library_AdMobBannerWrapper_onBannerNotLoaded",
    "Java_com_lumoworks_library_InmobiBannerAdsWrapper_onBannerNotLoaded",
    "Java_com_lumoworks_library_KidozBannerWrapper_onBannerNotLoaded",
};

class JavaCallbackName : public ::testing::TestWithParam<const char*> {};

TEST_P(JavaCallbackName, IsExportedByTheAppLibrary) { EXPECT_NE(dlsym(RTLD_DEFAULT, GetParam()), nullptr); }

INSTANTIATE_TEST_SUITE_P(All, JavaCallbackName, ::testing::ValuesIn(kCallbacks), [](const auto& p) {
    return test::caseName(std::string_view(p.param).substr(std::string_view("Java_com_lumoworks_").size()));
});

// No other native method, and none missing: the library's exports are exactly these.
TEST(JavaCallbackNames, AreTheLibrarysOnlyJavaExports) {
    std::set<std::string> exported;
    for (const std::string& name : bridge_test::exportedCFunctions())
        if (name.starts_with("Java_")) exported.insert(name);
    // On a mismatch the printed sets show which names are extra or absent.
    EXPECT_EQ(exported, std::set<std::string>(std::begin(kCallbacks), std::end(kCallbacks)));
    // The set built from kCallbacks would hide a name listed twice; the count pins the number of
    // distinct ones.
    EXPECT_EQ(exported.size(), 21u);
}

}  // namespace
