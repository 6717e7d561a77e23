/*
 * Carries the Java layer's app events into the engine. Each exported function only turns its JNI
 * arguments into C++ ones and calls the static method of the same name, which does the work. Pause
 * and resume are a pair around the director's frame loop and LumoAudio.
 */
#include "app/CreativeWrapperListener.h"

#include <jni.h>

#include "engine/platform/JniHelper.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Director.h"
#include "services/LumoAudio.h"

void CreativeWrapperListener::onAppPaused() {
    eng::Director::getInstance()->stopAnimation();
    LumoAudio::pauseAllEffects();
    if (LumoAudio::isBackgroundMusicPlaying()) LumoAudio::pauseBackgroundMusic();
}

void CreativeWrapperListener::onAppResumed() {
    eng::Director::getInstance()->startAnimation();
    LumoAudio::resumeAllEffects();
    LumoAudio::resumeBackgroundMusic();
}

void CreativeWrapperListener::onCopyFileToSDSuccess(std::string message) {
    // Passed as data, never as a format: a '%' in it shows as it is.
    eng::MessageBox(message, "Screenshot Captured");
}

extern "C" {

JNIEXPORT void JNICALL Java_com_lumoworks_wrapper_CreativeWrapper_onAppPaused(JNIEnv*, jclass) {
    CreativeWrapperListener::onAppPaused();
}

JNIEXPORT void JNICALL Java_com_lumoworks_wrapper_CreativeWrapper_onAppResumed(JNIEnv*, jclass) {
    CreativeWrapperListener::onAppResumed();
}

JNIEXPORT void JNICALL Java_com_lumoworks_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* env, jclass,
                                                                                        jstring message) {
    // The jstring is a local reference, valid only during this call, so its text goes on as a
    // std::string of its own.
    CreativeWrapperListener::onCopyFileToSDSuccess(eng::JniHelper::toStdString(env, message));
}

}  // extern "C"
