/*
 * Builds the table of sample bridge calls that parameterised tests run. A row holds the expected
 * Java side as plain strings and a closure that makes the C++ call. The closure passes through
 * run, which picks a print overload for the result type, so a test can compare results as text
 * without knowing their types. printedDefault produces text in the same format for a call that
 * found no Java method, so it and the print overloads must change together.
 */
#include "tests/bridge/jvm/BridgeTable.h"

#include <cstdio>
#include <type_traits>

#include "bridge/JavaBridge.h"

namespace bridge_test {
namespace {

// The separate bool overload matters: without it a bool would be promoted to int and print as "1"
// or "0", and no longer match the "false" of printedDefault.
std::string print(bool v) { return v ? "true" : "false"; }
std::string print(int v) { return std::to_string(v); }
// A float result also lands here, because promotion to double ranks above conversion to int or
// bool. "%g" keeps up to six significant digits and drops trailing zeros, so 1.5 prints as "1.5"
// and 0.0 as "0". The longest such text is well under 32 characters.
std::string print(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
// Text results have to arrive as std::string. A const char* would choose the bool overload,
// because a built-in conversion ranks above a constructor call.
std::string print(const std::string& v) { return v; }

template <class F>
std::string run(F f) {
    // decltype does not evaluate f, so the function still runs just once. The test has to be if
    // constexpr, since print(f()) would not compile for a void result.
    if constexpr (std::is_void_v<decltype(f())>) {
        f();
        // A void call prints as the empty text, the same as printedDefault gives for
        // ResultKind::None.
        return "";
    } else {
        return print(f());
    }
}

using R = ResultKind;

// Class paths use slashes, the form JNI takes in a class lookup. Tests compare them as text, so
// they must be spelled exactly as the Java layer has them.
constexpr const char* kVmaxBanner = "com/lumoworks/library/VmaxBannerWrapperNoAPI";
constexpr const char* kChartboost = "com/lumoworks/library/ChartboostWrapper";
constexpr const char* kVmaxVideo = "com/lumoworks/library/VmaxInterstitialVideoWrapper";
constexpr const char* kAdMobRewarded = "com/lumoworks/library/AdMobRewardedVideoWrapper";
constexpr const char* kVmaxInterstitial = "com/lumoworks/library/VmaxInterstitialWrapper";
constexpr const char* kAdMobTriggered = "com/lumoworks/library/AdMobTriggeredAdsWrapper";
constexpr const char* kAdMobBanner = "com/lumoworks/library/AdMobBannerWrapper";
constexpr const char* kAdMobInterstitial = "com/lumoworks/library/AdMobInterstitialAdsWrapper";
constexpr const char* kFirebase = "com/lumoworks/library/FirebaseWrapper";
constexpr const char* kAnalytics = "com/lumoworks/library/AnalyticsWrapper";
constexpr const char* kFacebook = "com/lumoworks/library/FacebookWrapper";
constexpr const char* kCreative = "com/lumoworks/wrapper/CreativeWrapper";
constexpr const char* kPlayGames = "com/lumoworks/wrapper/CreativePlayGames";
constexpr const char* kMelodrin = "com/lumoworks/melodrin/AppActivity";
constexpr const char* kQuadrafolk = "com/salvoria/quadrafolk/AppActivity";

// A macro rather than a function, because #fn turns the function's name into the exported text
// while fn itself makes the call. The trailing arguments become the C++ arguments and may be
// empty. They are not tied to javaArgs, so both must be edited together: displayToast passes
// "Halo", 3 and expects the text "Halo", 3 with the quotes in it. The inner lambda keeps the
// function's return type, void included, for run to inspect.
#define ROW(fn, cls, method, sig, kind, javaArgs, ...)                                            \
    BridgeRow {                                                                                   \
#fn, cls, method, sig, kind, javaArgs, [] { return run([] { return fn(__VA_ARGS__); }); } \
    }

}  // namespace

const std::vector<BridgeRow>& bridgeRows() {
    // Built on the first call and kept until the program ends, so callers may hold the reference,
    // and a caller running during static initialisation still gets a full table. A row's Java
    // method can differ from its exported name: logEvent expects logScreen, and isBannerLoaded and
    // isInternetAvailable both expect hasInternetAccess. Exported names must stay unique, because
    // they also serve as test names. A Java float, signature F, is listed as R::Double, as there
    // is no separate kind for it.
    static const std::vector<BridgeRow> rows = {
        ROW(showBanner, kVmaxBanner, "showBanner", "()V", R::None, ""),
        ROW(hideBanner, kVmaxBanner, "hideBanner", "()V", R::None, ""),
        ROW(changeBannerToTop, kVmaxBanner, "changeBannerToTop", "()V", R::None, ""),
        ROW(changeBannerToBottom, kVmaxBanner, "changeBannerToBottom", "()V", R::None, ""),
        ROW(showInterstitial, kChartboost, "showCrossInterstitial", "()V", R::None, ""),
        ROW(showCrossPromotion, kChartboost, "showCrossInterstitial", "()V", R::None, ""),
        ROW(showInterstitialID, kChartboost, "showInterstitialID", "()V", R::None, ""),
        ROW(showInterstitialEN, kChartboost, "showInterstitialEN", "()V", R::None, ""),
        ROW(isInterstitialVideoAvailable, kVmaxVideo, "isInterstitialVideoAvailable", "()Z", R::Bool, ""),
        ROW(isRewardVideoAvailable, kAdMobRewarded, "isRewardedVideoLoaded", "()Z", R::Bool, ""),
        ROW(showRewardVideo, kAdMobRewarded, "showRewardedVideo", "()V", R::None, ""),
        ROW(showCloseAds, kVmaxInterstitial, "showInterstitial", "()V", R::None, ""),
        ROW(showCloseAdsMust, kVmaxInterstitial, "showInterstitialMust", "()V", R::None, ""),
        ROW(isTriggeredAdsReady, kAdMobTriggered, "isTriggeredAdsReady", "()Z", R::Bool, ""),
        ROW(showBannerAdmob, kAdMobBanner, "showBanner", "()V", R::None, ""),
        ROW(hideBannerAdmob, kAdMobBanner, "hideBanner", "()V", R::None, ""),
        ROW(logScreen, kFirebase, "logScreen", "(Ljava/lang/String;)V", R::None, "\"SceneMenu\"", "SceneMenu"),
        ROW(logEvent, kFirebase, "logScreen", "(Ljava/lang/String;)V", R::None, "\"tap\"", "tap"),
        ROW(logAction, kFirebase, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V", R::None,
            "\"first\", \"second\"", "first", "second"),
        ROW(logScreenGA, kAnalytics, "logScreen", "(Ljava/lang/String;)V", R::None, "\"SceneMore\"", "SceneMore"),
        ROW(logEventGA, kAnalytics, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V", R::None,
            "\"first\", \"second\"", "first", "second"),
        ROW(isBannerLoaded, kCreative, "hasInternetAccess", "()Z", R::Bool, ""),
        ROW(getUUID, kCreative, "getUUID", "()Ljava/lang/String;", R::Text, ""),
        ROW(getCountry, kCreative, "getCountry", "()Ljava/lang/String;", R::Text, ""),
        ROW(isInternetAvailable, kCreative, "hasInternetAccess", "()Z", R::Bool, ""),
        ROW(displayToast, kCreative, "showToast", "(Ljava/lang/String;I)V", R::None, "\"Halo\", 3", "Halo", 3),
        ROW(showMore, kCreative, "showMore", "()V", R::None, ""),
        ROW(showMail, kCreative, "showMail", "()V", R::None, ""),
        ROW(isAppInstalled, kCreative, "isAppInstalled", "(Ljava/lang/String;)Z", R::Bool, "\"com.example.app\"",
            "com.example.app"),
        ROW(openOtherApps, kCreative, "openOtherApp", "(Ljava/lang/String;)V", R::None, "\"com.example.app\"",
            "com.example.app"),
        ROW(getStringFromURL, kCreative, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;", R::Text,
            "\"https://example.com/a\"", "https://example.com/a"),
        ROW(getPackageName, kCreative, "getPackageName", "()Ljava/lang/String;", R::Text, ""),
        ROW(loginFB, kFacebook, "login", "()V", R::None, ""),
        ROW(showLoadingDialog, kCreative, "showLoadingDialog", "(Ljava/lang/String;Ljava/lang/String;)V", R::None,
            "\"first\", \"second\"", "first", "second"),
        ROW(hideLoadingDialog, kCreative, "hideLoadingDialog", "()V", R::None, ""),
        ROW(isTablet, kCreative, "isTablet", "()Z", R::Bool, ""),
        ROW(getVersionSDK, kCreative, "getVersionSDK", "()I", R::Int, ""),
        ROW(getAvailableMemory, kCreative, "getAvailableMemory", "()F", R::Double, ""),
        ROW(getDeviceCapabilityCode, kCreative, "getDeviceCapabilityCode", "()I", R::Int, ""),
        ROW(clearAllNotification, kMelodrin, "clearAllNotification", "()V", R::None, ""),
        ROW(updateNotification, kMelodrin, "updateNotification", "(ILjava/lang/String;Ljava/lang/String;)V", R::None,
            "7, \"first\", \"second\"", 7, "first", "second"),
        ROW(showDialogUpdate, kCreative, "showDialogUpdate", "(Z)V", R::None, "true", true),
        ROW(copyScreenshot, kCreative, "copyFileToSD", "(Ljava/lang/String;Ljava/lang/String;)V", R::None,
            "\"/data/files/shot.png\", \"shot.png\"", "/data/files/shot.png", "shot.png"),
        ROW(exitApp, kCreative, "exit", "()V", R::None, ""),
        ROW(isGPGSignedIn, kPlayGames, "getSignedInGPGS", "()Z", R::Bool, ""),
        ROW(GPGOpenLeaderboard, kPlayGames, "getLeaderboardGPGS", "()V", R::None, ""),
        ROW(GPGSubmitScore, kPlayGames, "submitScoreGPGS", "(ILjava/lang/String;)V", R::None, "1200, \"board\"", 1200,
            "board"),
        ROW(GPGGetPlayerName, kPlayGames, "getPlayerNameGPGS", "()Ljava/lang/String;", R::Text, ""),
        ROW(GPGIsScoreLoaded, kPlayGames, "isScoreLoaded", "(Ljava/lang/String;)Z", R::Bool, "\"board\"", "board"),
        ROW(GPGGetScore, kPlayGames, "getScore", "(Ljava/lang/String;)I", R::Int, "\"board\"", "board"),
        ROW(showInterstitialVideo, kVmaxVideo, "showInterstitialVideo", "()V", R::None, ""),
        ROW(showTriggeredAds, kAdMobTriggered, "showTriggeredAds", "()V", R::None, ""),
        ROW(showInterstitialAdmob, kAdMobInterstitial, "showInterstitialAds", "()V", R::None, ""),
        ROW(showRate, kCreative, "showRate", "()V", R::None, ""),
        ROW(shareFB, kQuadrafolk, "share", "()V", R::None, ""),
    };
    return rows;
}

// Each text equals what print gives for the zero value of that kind, so a row of kind R::Bool
// compares with "false" and one of kind R::Int with "0".
std::string printedDefault(ResultKind kind) {
    switch (kind) {
        case R::Bool:
            return "false";
        case R::Int:
            return "0";
        case R::Double:
            // Not "0.0": this has to match how "%g" prints zero.
            return "0";
        // A call without a result and a missing text both print as nothing, so these two kinds
        // cannot be told apart by the printed result.
        case R::None:
        case R::Text:
            return "";
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so a
    // compiler can warn when a new kind is not handled.
    return "";
}

}  // namespace bridge_test
