/*
 * Answers questions about the device and asks the Java layer for app-level actions such as toasts,
 * dialogs and leaving the app. Every call goes to the one class kCreativeWrapper, and the template
 * argument of callStatic names the result type expected back. Nothing is cached, so each query
 * crosses into Java again.
 */
#include "bridge/JavaBridge.h"
#include "bridge/JavaClasses.h"
#include "engine/platform/JniCall.h"

using eng::jni::callStatic;
namespace jc = java_classes;

bool isBannerLoaded() { return callStatic<bool>(jc::kCreativeWrapper, "hasInternetAccess"); }
std::string getUUID() { return callStatic<std::string>(jc::kCreativeWrapper, "getUUID"); }
std::string getCountry() { return callStatic<std::string>(jc::kCreativeWrapper, "getCountry"); }
// Makes the same Java call as isBannerLoaded, so a change to hasInternetAccess affects both.
bool isInternetAvailable() { return callStatic<bool>(jc::kCreativeWrapper, "hasInternetAccess"); }
void displayToast(const char* text, int duration) {
    callStatic<void>(jc::kCreativeWrapper, "showToast", text, duration);
}
bool isAppInstalled(const char* packageName) {
    return callStatic<bool>(jc::kCreativeWrapper, "isAppInstalled", packageName);
}
std::string getStringFromURL(const char* url) {
    return callStatic<std::string>(jc::kCreativeWrapper, "getStringFromURL", url);
}
std::string getPackageName() { return callStatic<std::string>(jc::kCreativeWrapper, "getPackageName"); }
void showLoadingDialog(const char* title, const char* message) {
    callStatic<void>(jc::kCreativeWrapper, "showLoadingDialog", title, message);
}
void hideLoadingDialog() { callStatic<void>(jc::kCreativeWrapper, "hideLoadingDialog"); }
bool isTablet() { return callStatic<bool>(jc::kCreativeWrapper, "isTablet"); }
int getVersionSDK() { return callStatic<int>(jc::kCreativeWrapper, "getVersionSDK"); }
// The result is requested as a float and widened to double on return, so it carries no more than
// float precision.
double getAvailableMemory() { return callStatic<float>(jc::kCreativeWrapper, "getAvailableMemory"); }
int getDeviceCapabilityCode() { return callStatic<int>(jc::kCreativeWrapper, "getDeviceCapabilityCode"); }
void showDialogUpdate(bool force) { callStatic<void>(jc::kCreativeWrapper, "showDialogUpdate", force); }
// The Java method has a different name, copyFileToSD, and takes the full path before the file
// name.
void copyScreenshot(const char* fullPath, const char* fileName) {
    callStatic<void>(jc::kCreativeWrapper, "copyFileToSD", fullPath, fileName);
}
void exitApp() { callStatic<void>(jc::kCreativeWrapper, "exit"); }
