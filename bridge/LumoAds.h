#pragma once
// The advertising layer. The app shows its user no ads: every show request returns at
// once. Only hiding the banner and the two readiness queries reach the Java ad wrappers,
// of the network chosen by _AdServiceID.
#include <atomic>

class LumoAds {
public:
    LumoAds() = delete;

    // 0 AdMob, 1 Vmax, 2 Kidoz, 3 AdMob with Kidoz as the full-screen fallback.
    static int _AdServiceID;
    static bool _isFirstAd;
    // Cleared for good by hideBanner; the banner callbacks read it on Java threads.
    static std::atomic<bool> _allowBanner;

    static bool isBannerReady();
    static void hideBanner();
    static void showBanner();
    static void setBannerToTop();
    static void setBannerToBottom();
    static void setBannerBackdropVisible(bool visible);
    static void showCrossInterstitial();
    static bool isInterstitialReady();
    static void showInterstitial(bool force);
    static bool isTriggeredAdsReady();
    static void showTriggeredAds();
    static bool isInterstitialVideoAvailable();
    static void showInterstitialVideo();
};

// Receives the ad wrappers' events, on whichever thread the Java layer sends them.
class LumoAdsListener {
public:
    LumoAdsListener() = delete;

    static void onInterstitialShown();
    static void onInterstitialDismissed();
    // A banner that shows up after the app hid the banner is hidden again.
    static void onBannerLoaded();
    static void onBannerFailedToLoad();
};
