/*
 * Gives the bridge sources one place for the Java class names they pass to the JNI helpers. The
 * names use slashes between packages, the form JNI class look-up expects, and must match the Java
 * classes exactly, since the C++ compiler cannot check them.
 */
#pragma once
// Class paths of the app's Java layer that the bridge calls.

namespace java_classes {

// As inline constants, these can be included in several source files and still have one
// definition.
inline constexpr const char* kCreativeWrapper = "com/lumoworks/wrapper/CreativeWrapper";
inline constexpr const char* kPlayGames = "com/lumoworks/wrapper/CreativePlayGames";
inline constexpr const char* kFacebook = "com/lumoworks/library/FacebookWrapper";
inline constexpr const char* kFirebase = "com/lumoworks/library/FirebaseWrapper";
inline constexpr const char* kAnalytics = "com/lumoworks/library/AnalyticsWrapper";
inline constexpr const char* kNotificationActivity = "com/lumoworks/melodrin/AppActivity";
// This activity sits in another package than kNotificationActivity, though both classes are called
// AppActivity.
inline constexpr const char* kShareActivity = "com/salvoria/quadrafolk/AppActivity";

inline constexpr const char* kAdMobBanner = "com/lumoworks/library/AdMobBannerWrapper";
inline constexpr const char* kAdMobInterstitial = "com/lumoworks/library/AdMobInterstitialAdsWrapper";
inline constexpr const char* kAdMobRewardedVideo = "com/lumoworks/library/AdMobRewardedVideoWrapper";
inline constexpr const char* kAdMobTriggeredAds = "com/lumoworks/library/AdMobTriggeredAdsWrapper";
// The class name ends in NoAPI, unlike the other two Vmax wrappers.
inline constexpr const char* kVmaxBanner = "com/lumoworks/library/VmaxBannerWrapperNoAPI";
inline constexpr const char* kVmaxInterstitial = "com/lumoworks/library/VmaxInterstitialWrapper";
inline constexpr const char* kVmaxInterstitialVideo = "com/lumoworks/library/VmaxInterstitialVideoWrapper";
inline constexpr const char* kKidozBanner = "com/lumoworks/library/KidozBannerWrapper";
inline constexpr const char* kKidozInterstitial = "com/lumoworks/library/KidozInterstitialAdsWrapper";
inline constexpr const char* kChartboost = "com/lumoworks/library/ChartboostWrapper";

}  // namespace java_classes
