/*
 * Forwards the app's ad requests to the Java ad wrappers, one call per function, and keeps no
 * state. The class constant picks the network: plain banner calls go to Vmax, those ending in
 * Admob go to AdMob, and full-screen ads are split among Chartboost, Vmax and AdMob. No show
 * function asks first whether an ad is ready, so a caller that cares must use the matching query
 * beforehand.
 */
#include "bridge/JavaBridge.h"
#include "bridge/JavaClasses.h"
#include "engine/platform/JniCall.h"

using eng::JniHelper;
using eng::jni::callStatic;
namespace jc = java_classes;

void showBanner() { callStatic<void>(jc::kVmaxBanner, "showBanner"); }
void hideBanner() { callStatic<void>(jc::kVmaxBanner, "hideBanner"); }
void changeBannerToTop() { callStatic<void>(jc::kVmaxBanner, "changeBannerToTop"); }
void changeBannerToBottom() { callStatic<void>(jc::kVmaxBanner, "changeBannerToBottom"); }
// Both reach the cross-promotion interstitial.
void showInterstitial() { callStatic<void>(jc::kChartboost, "showCrossInterstitial"); }
void showCrossPromotion() { callStatic<void>(jc::kChartboost, "showCrossInterstitial"); }
void showInterstitialID() { callStatic<void>(jc::kChartboost, "showInterstitialID"); }
void showInterstitialEN() { callStatic<void>(jc::kChartboost, "showInterstitialEN"); }
bool isInterstitialVideoAvailable() {
    return callStatic<bool>(jc::kVmaxInterstitialVideo, "isInterstitialVideoAvailable");
}
// The Java names say Rewarded, unlike the C names, so a search for one spelling misses the other.
bool isRewardVideoAvailable() { return callStatic<bool>(jc::kAdMobRewardedVideo, "isRewardedVideoLoaded"); }
void showRewardVideo() { callStatic<void>(jc::kAdMobRewardedVideo, "showRewardedVideo"); }
void showCloseAds() { callStatic<void>(jc::kVmaxInterstitial, "showInterstitial"); }
// Forcing is a separate Java method here, not an argument to showInterstitial.
void showCloseAdsMust() { callStatic<void>(jc::kVmaxInterstitial, "showInterstitialMust"); }
bool isTriggeredAdsReady() { return callStatic<bool>(jc::kAdMobTriggeredAds, "isTriggeredAdsReady"); }
void showBannerAdmob() { callStatic<void>(jc::kAdMobBanner, "showBanner"); }
void hideBannerAdmob() { callStatic<void>(jc::kAdMobBanner, "hideBanner"); }
void showInterstitialVideo() { JniHelper::callStaticVoidMethod(jc::kVmaxInterstitialVideo, "showInterstitialVideo"); }
void showTriggeredAds() { JniHelper::callStaticVoidMethod(jc::kAdMobTriggeredAds, "showTriggeredAds"); }
void showInterstitialAdmob() { JniHelper::callStaticVoidMethod(jc::kAdMobInterstitial, "showInterstitialAds"); }
