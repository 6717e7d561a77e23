// The ad wrappers' native methods. Each runs on the Java layer's thread and hands the
// event straight to the listener.
#include <jni.h>

#include "bridge/LumoAds.h"

// The arguments are pasted into the symbol name by which the Java VM looks the method up, so
// AD_EVENT(ChartboostWrapper, onInterstitialShown, ...) defines
// Java_com_lumoworks_library_ChartboostWrapper_onInterstitialShown. The first two must therefore
// match the Java class and method letter for letter; a misspelt one still compiles and fails only
// when Java calls it. The jclass parameter makes these static natives, and neither side passes any
// data.
#define AD_EVENT(wrapper, method, listener) \
    extern "C" JNIEXPORT void JNICALL Java_com_lumoworks_library_##wrapper##_##method(JNIEnv*, jclass) { listener(); }

// Amazon's Java methods carry the network's name, so the second argument differs here while the
// listener is the same one. The listener is not told which network sent the event.
AD_EVENT(AmazonInterstitialAdsWrapper, onAmazonInterstitialShown, LumoAdsListener::onInterstitialShown)
AD_EVENT(AdMobInterstitialAdsWrapper, onInterstitialShown, LumoAdsListener::onInterstitialShown)
AD_EVENT(VmaxInterstitialWrapper, onInterstitialShown, LumoAdsListener::onInterstitialShown)
AD_EVENT(ChartboostWrapper, onInterstitialShown, LumoAdsListener::onInterstitialShown)
AD_EVENT(InmobiInterstitialAdsWrapper, onInterstitialShown, LumoAdsListener::onInterstitialShown)
AD_EVENT(KidozInterstitialAdsWrapper, onInterstitialShown, LumoAdsListener::onInterstitialShown)

AD_EVENT(AmazonInterstitialAdsWrapper, onAmazonInterstitialDismissed, LumoAdsListener::onInterstitialDismissed)
AD_EVENT(AdMobInterstitialAdsWrapper, onInterstitialDismissed, LumoAdsListener::onInterstitialDismissed)
AD_EVENT(VmaxInterstitialWrapper, onInterstitialDismissed, LumoAdsListener::onInterstitialDismissed)
AD_EVENT(ChartboostWrapper, onInterstitialDismissed, LumoAdsListener::onInterstitialDismissed)
AD_EVENT(InmobiInterstitialAdsWrapper, onInterstitialDismissed, LumoAdsListener::onInterstitialDismissed)
AD_EVENT(KidozInterstitialAdsWrapper, onInterstitialDismissed, LumoAdsListener::onInterstitialDismissed)

AD_EVENT(AdMobBannerWrapper, onBannerLoaded, LumoAdsListener::onBannerLoaded)
AD_EVENT(InmobiBannerAdsWrapper, onBannerLoaded, LumoAdsListener::onBannerLoaded)
AD_EVENT(KidozBannerWrapper, onBannerLoaded, LumoAdsListener::onBannerLoaded)

AD_EVENT(AdMobBannerWrapper, onBannerNotLoaded, LumoAdsListener::onBannerFailedToLoad)
AD_EVENT(InmobiBannerAdsWrapper, onBannerNotLoaded, LumoAdsListener::onBannerFailedToLoad)
AD_EVENT(KidozBannerWrapper, onBannerNotLoaded, LumoAdsListener::onBannerFailedToLoad)
