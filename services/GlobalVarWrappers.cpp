// GlobalVar's ways out to the platform: the Java bridge, the system browser and the end
// of the app.
#include "bridge/JavaBridge.h"
#include "bridge/JavaClasses.h"
#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniCall.h"
#include "engine/scene/Director.h"
#include "services/GlobalVar.h"
#include "services/LinkScheme.h"

namespace {

// The library's wrapper shares free text; the app's own wrapper shares the store page.
constexpr const char* kLibraryCreativeWrapper = "com/lumoworks/library/CreativeWrapper";

void shareText(const char* classPath, const std::string& text) {
    eng::jni::callStatic<void>(classPath, "shareText", text);
}

}  // namespace

void GlobalVar::jniShowMail() { showMail(); }
void GlobalVar::jniShowRate() { showRate(); }
void GlobalVar::jniShowMore() { showMore(); }
bool GlobalVar::jniIsTablet() { return isTablet(); }
void GlobalVar::jniOpenOtherApps(const std::string& packageName) { openOtherApps(packageName.c_str()); }
void GlobalVar::jniDisplayToast(const std::string& text, int duration) { displayToast(text.c_str(), duration); }
void GlobalVar::jniShowLoadingDialog(const std::string& title, const std::string& message) {
    showLoadingDialog(title.c_str(), message.c_str());
}
void GlobalVar::jniHideLoadingDialog() { hideLoadingDialog(); }
int GlobalVar::jniGetDeviceCapabilityCode() { return getDeviceCapabilityCode(); }
int GlobalVar::jniGetSDKVersionInt() { return getVersionSDK(); }
int GlobalVar::jniGetAndroidSDKVersion() { return getVersionSDK(); }
bool GlobalVar::jniHasInternet() { return isInternetAvailable(); }
std::string GlobalVar::jniGetUUID() { return getUUID(); }
std::string GlobalVar::jniGetCountry() { return getCountry(); }
std::string GlobalVar::jniGetStringFromURL(const std::string& url) { return getStringFromURL(url.c_str()); }
std::string GlobalVar::jniGetPackageName() { return getPackageName(); }

void GlobalVar::jniCopyScreenshot(const std::string& fileName) {
    const std::string fullPath = eng::FileUtils::getInstance().getWritablePath() + fileName;
    copyScreenshot(fullPath.c_str(), fileName.c_str());
}

// Whether the system could open the address is the platform's.
bool GlobalVar::jniShowUrl(const std::string& url) {
    // Links that web content hands on could run script or reach files and other apps: only
    // web pages and the store's own pages leave the app.
    if (!hasSchemeIn(url, config::kBrowserSchemes)) {
        eng::log("Refused to open %s in the browser: not a web or store link", url.c_str());
        return false;
    }
    eng::Application* app = eng::Application::getInstance();
    if (!app) {
        eng::log("No application to open %s", url.c_str());
        return false;
    }
    return app->openURL(url);
}

void GlobalVar::jniShowFB() { jniShowUrl(std::string(config::kFacebookPageUrl)); }
void GlobalVar::jniShowInstagram() { jniShowUrl(std::string(config::kInstagramPageUrl)); }
void GlobalVar::jniShowTwitter() { jniShowUrl(std::string(config::kTwitterPageUrl)); }
void GlobalVar::jniShowGooglePlus() { jniShowUrl(std::string(config::kGooglePlusPageUrl)); }

void GlobalVar::jniShareUrl(const std::string& text) { shareText(kLibraryCreativeWrapper, text); }

void GlobalVar::jniShareApp() {
    shareText(java_classes::kCreativeWrapper, std::string(config::kStoreDetailsUrlPrefix) + jniGetPackageName());
}

void GlobalVar::jniExitApp() {
    eng::AudioEngine::end();
    eng::Director::getInstance()->end();
}

std::string GlobalVar::jniGetName() { return {}; }

std::string GlobalVar::jniGetVersion() {
    const eng::Application* app = eng::Application::getInstance();
    return app ? app->getVersion() : std::string();
}
