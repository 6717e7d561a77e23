#pragma once
// The engine's way into the app's Java layer: static methods looked up by class path,
// name and signature, text converted both ways, local references released per thread.
// Without an installed Java VM (a desktop run) every lookup fails and is reported, so
// callers fall back to their defaults. Most code wants eng::jni::callStatic (JniCall.h).
#include <jni.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// What one successful lookup hands back; valid for one call on the calling thread.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference: the caller deletes it
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // The VM every thread talks to; nullptr removes it. JNI_OnLoad of the app library
    // installs it when a JVM loads the library.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, attaching the thread when it has none (it is
    // then detached when it ends). nullptr without a VM.
    static JNIEnv* getEnv();

    // Finds a static method. On failure (a null text, no VM, a missing class or method)
    // reports the missing method, clears the Java exception and answers false.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature);

    // A new Java string (null gives empty), remembered among this thread's local references.
    static jstring newString(JNIEnv* env, const char* text);
    static jstring newString(JNIEnv* env, std::string_view text);
    // A Java string as UTF-8 (null gives empty). Does not release the reference.
    static std::string toStdString(JNIEnv* env, jstring text);

    // Remembered references are released newest first down to a mark, so a call nested
    // inside another (a Java method calling back into native code) frees only its own.
    static size_t localRefMark();
    static void deleteLocalRefs(JNIEnv* env, size_t mark = 0);

    // One log line and a "java_missing" trace event naming class, method and signature.
    static void reportMissingMethod(const char* classPath, const char* methodName, const char* signature);
    // A "java" trace event for a call about to be made; args is a printable argument list.
    static void reportCall(const char* classPath, const char* methodName, const char* signature,
                           const std::string& args);
    // Clears a pending Java exception after a call and logs it; answers whether there was one.
    static bool clearException(JNIEnv* env, const char* classPath, const char* methodName, const char* signature);

    // Looks up and calls a static method without arguments or result, signature "()V".
    static void callStaticVoidMethod(const char* classPath, const char* methodName);
};

}  // namespace eng
