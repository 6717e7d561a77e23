/*
 * Routes banner hiding and readiness queries to the Java wrappers of the network that _AdServiceID
 * selects, through one look-up table. Show requests stop here without a Java call. The
 * _allowBanner flag links the app's side to the listener, which hides a banner again once hiding
 * was requested.
 */
#include "bridge/LumoAds.h"

#include "bridge/JavaClasses.h"
#include "engine/platform/JniCall.h"

using eng::jni::callStatic;

int LumoAds::_AdServiceID = 3;
bool LumoAds::_isFirstAd = true;
std::atomic<bool> LumoAds::_allowBanner{true};

namespace {
namespace jc = java_classes;

// The wrappers each network's requests address; nullptr where a network has none.
struct AdWrappers {
    const char* banner;
    const char* bannerQuery;
    const char* interstitial;
    const char* interstitialFallback;
};

// The id is the row index, so row order is part of the meaning of _AdServiceID: 3 gives the last
// row, while -1 or 4 gives nullptr, which callers must check.
const AdWrappers* wrappersFor(int serviceId) {
    static constexpr AdWrappers byService[] = {
        {jc::kAdMobBanner, nullptr, jc::kAdMobInterstitial, nullptr},
        {jc::kVmaxBanner, nullptr, jc::kVmaxInterstitial, nullptr},
        {jc::kKidozBanner, jc::kKidozBanner, jc::kKidozInterstitial, nullptr},
        {jc::kAdMobBanner, jc::kAdMobBanner, jc::kAdMobInterstitial, jc::kKidozInterstitial},
    };
    constexpr int count = sizeof byService / sizeof byService[0];
    return serviceId >= 0 && serviceId < count ? &byService[serviceId] : nullptr;
}

}  // namespace

// Services 0 and 1 have no bannerQuery, so the answer is false without a Java call.
bool LumoAds::isBannerReady() {
    const AdWrappers* ads = wrappersFor(_AdServiceID);
    return ads && ads->bannerQuery && callStatic<bool>(ads->bannerQuery, "isBannerReady");
}

void LumoAds::hideBanner() {
    // Cleared before the Java call, so a banner event arriving on another thread meanwhile already
    // sees it.
    _allowBanner = false;
    if (const AdWrappers* ads = wrappersFor(_AdServiceID)) callStatic<void>(ads->banner, "hideBanner");
}

bool LumoAds::isInterstitialReady() {
    const AdWrappers* ads = wrappersFor(_AdServiceID);
    if (!ads) return false;
    if (callStatic<bool>(ads->interstitial, "isInterstitialReady")) return true;
    // Reached only when the main network is not ready; with service 3, Kidoz is asked after AdMob.
    return ads->interstitialFallback && callStatic<bool>(ads->interstitialFallback, "isInterstitialReady");
}

void LumoAds::showInterstitial(bool) { _isFirstAd = false; }

// The app is free of advertising for its user: these show nothing.
void LumoAds::showBanner() {}
void LumoAds::setBannerToTop() {}
void LumoAds::setBannerToBottom() {}
void LumoAds::setBannerBackdropVisible(bool) {}
void LumoAds::showCrossInterstitial() {}
bool LumoAds::isTriggeredAdsReady() { return false; }
void LumoAds::showTriggeredAds() {}
bool LumoAds::isInterstitialVideoAvailable() { return false; }
void LumoAds::showInterstitialVideo() {}

void LumoAdsListener::onInterstitialShown() {}
void LumoAdsListener::onInterstitialDismissed() {}

void LumoAdsListener::onBannerLoaded() {
    if (!LumoAds::_allowBanner) LumoAds::hideBanner();
}

void LumoAdsListener::onBannerFailedToLoad() {
    if (!LumoAds::_allowBanner) LumoAds::hideBanner();
}
