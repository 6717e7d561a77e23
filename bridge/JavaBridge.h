#pragma once
// The app's calls into its Java layer: one exported C function per Java call. None of
// them fails towards its caller; where the Java layer lacks the method they return
// false, 0, 0.0 or empty text. Text results are owned copies.
#include <string>

#define JAVA_BRIDGE_API __attribute__((visibility("default")))

// The text results are C++ strings under C names: the Java layer's glue finds the functions
// by name, and only C++ calls them.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
extern "C" {

// Ads
JAVA_BRIDGE_API void showBanner();
JAVA_BRIDGE_API void hideBanner();
JAVA_BRIDGE_API void changeBannerToTop();
JAVA_BRIDGE_API void changeBannerToBottom();
JAVA_BRIDGE_API void showInterstitial();
JAVA_BRIDGE_API void showCrossPromotion();
JAVA_BRIDGE_API void showInterstitialID();
JAVA_BRIDGE_API void showInterstitialEN();
JAVA_BRIDGE_API bool isInterstitialVideoAvailable();
JAVA_BRIDGE_API bool isRewardVideoAvailable();
JAVA_BRIDGE_API void showRewardVideo();
JAVA_BRIDGE_API void showCloseAds();
JAVA_BRIDGE_API void showCloseAdsMust();
JAVA_BRIDGE_API bool isTriggeredAdsReady();
JAVA_BRIDGE_API void showBannerAdmob();
JAVA_BRIDGE_API void hideBannerAdmob();
JAVA_BRIDGE_API void showInterstitialVideo();
JAVA_BRIDGE_API void showTriggeredAds();
JAVA_BRIDGE_API void showInterstitialAdmob();

// Analytics
JAVA_BRIDGE_API void logScreen(const char* name);
JAVA_BRIDGE_API void logEvent(const char* name);
JAVA_BRIDGE_API void logAction(const char* action, const char* label);
JAVA_BRIDGE_API void logScreenGA(const char* name);
JAVA_BRIDGE_API void logEventGA(const char* action, const char* label);

// Device and app services
JAVA_BRIDGE_API bool isBannerLoaded();  // answers whether the device is online
JAVA_BRIDGE_API std::string getUUID();
JAVA_BRIDGE_API std::string getCountry();
JAVA_BRIDGE_API bool isInternetAvailable();
JAVA_BRIDGE_API void displayToast(const char* text, int duration);
JAVA_BRIDGE_API bool isAppInstalled(const char* packageName);
JAVA_BRIDGE_API std::string getStringFromURL(const char* url);
JAVA_BRIDGE_API std::string getPackageName();
JAVA_BRIDGE_API void showLoadingDialog(const char* title, const char* message);
JAVA_BRIDGE_API void hideLoadingDialog();
JAVA_BRIDGE_API bool isTablet();
JAVA_BRIDGE_API int getVersionSDK();
JAVA_BRIDGE_API double getAvailableMemory();
JAVA_BRIDGE_API int getDeviceCapabilityCode();
JAVA_BRIDGE_API void showDialogUpdate(bool force);
// The Java layer answers later through onCopyFileToSDSuccess.
JAVA_BRIDGE_API void copyScreenshot(const char* fullPath, const char* fileName);
JAVA_BRIDGE_API void exitApp();

// Pages, links and sharing
JAVA_BRIDGE_API void showMore();
JAVA_BRIDGE_API void showMail();
JAVA_BRIDGE_API void showRate();
JAVA_BRIDGE_API void openOtherApps(const char* packageName);
JAVA_BRIDGE_API void loginFB();
JAVA_BRIDGE_API void shareFB();

// Notifications
JAVA_BRIDGE_API void clearAllNotification();
JAVA_BRIDGE_API void updateNotification(int id, const char* title, const char* message);

// Game services
JAVA_BRIDGE_API bool isGPGSignedIn();
JAVA_BRIDGE_API void GPGOpenLeaderboard();
JAVA_BRIDGE_API void GPGSubmitScore(int score, const char* leaderboard);
JAVA_BRIDGE_API std::string GPGGetPlayerName();
JAVA_BRIDGE_API bool GPGIsScoreLoaded(const char* leaderboard);
JAVA_BRIDGE_API int GPGGetScore(const char* leaderboard);

}  // extern "C"
#ifdef __clang__
#pragma clang diagnostic pop
#endif
