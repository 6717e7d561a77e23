#include <jni.h>

#include "engine/platform/JniHelper.h"

// A JVM that loads the app library hands it its VM here.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    eng::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
