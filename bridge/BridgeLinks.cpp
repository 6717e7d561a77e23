/*
 * Opens the app's outside pages, mail, rating, other apps and Facebook actions through Java.
 */
#include "bridge/JavaBridge.h"
#include "bridge/JavaClasses.h"
#include "engine/platform/JniCall.h"

using eng::JniHelper;
using eng::jni::callStatic;
namespace jc = java_classes;

void showMore() { callStatic<void>(jc::kCreativeWrapper, "showMore"); }
void showMail() { callStatic<void>(jc::kCreativeWrapper, "showMail"); }
void showRate() { JniHelper::callStaticVoidMethod(jc::kCreativeWrapper, "showRate"); }
void openOtherApps(const char* packageName) { callStatic<void>(jc::kCreativeWrapper, "openOtherApp", packageName); }
void loginFB() { callStatic<void>(jc::kFacebook, "login"); }
// Sharing addresses a different class from loginFB: the activity kShareActivity, not the Facebook
// wrapper.
void shareFB() { JniHelper::callStaticVoidMethod(jc::kShareActivity, "share"); }
