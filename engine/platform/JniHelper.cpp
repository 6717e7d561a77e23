/*
 * Bridges native code to Java static methods. A lookup runs through getEnv, which gives the
 * calling thread its JNIEnv and attaches the thread if needed, then resolves class and method into
 * a JniMethodInfo. Strings made for arguments are remembered in a per-thread list, and a caller
 * takes a mark before making them and releases down to it after the call. The VM pointer is the
 * state shared between threads; the reference list and the attachment belong to one thread.
 */
#include "engine/platform/JniHelper.h"

#include <atomic>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/JniCall.h"
#include "engine/platform/JniUtf.h"

namespace eng {
namespace {

// Atomic because the thread that installs the VM need not be the one that reads it in getEnv.
std::atomic<JavaVM*> g_vm{nullptr};

// Per-thread state: the references the helper made for the calls in progress, and
// whether the helper attached this thread (so it must detach it when the thread ends).
struct ThreadJni {
    std::vector<jobject> localRefs;
    JavaVM* attachedTo = nullptr;

    ~ThreadJni() {
        // Runs at thread exit, and only where getEnv did the attaching. A thread that Java
        // started, or that other code attached, leaves attachedTo null and keeps its attachment.
        if (attachedTo) attachedTo->DetachCurrentThread();
    }
};

ThreadJni& threadJni() {
    thread_local ThreadJni state;
    return state;
}

const char* orEmpty(const char* text) { return text ? text : ""; }

// The exception's own description, read after it has been cleared.
std::string describeThrowable(JNIEnv* env, jthrowable error) {
    std::string text = "unknown exception";
    jclass type = env->GetObjectClass(error);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (toString) {
        auto description = static_cast<jstring>(env->CallObjectMethod(error, toString));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else {
            text = JniHelper::toStdString(env, description);
        }
        if (description) env->DeleteLocalRef(description);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(type);
    return text;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return g_vm.load(); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    // An already attached thread returns here, so attachedTo stays as it was and repeated calls
    // attach at most once.
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) {
        log("Java VM refused this thread (status %d)", status);
        return nullptr;
    }
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        log("Could not attach this thread to the Java VM");
        return nullptr;
    }
    threadJni().attachedTo = vm;
    return static_cast<JNIEnv*>(env);
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature) {
    // Reset first, so a failed lookup leaves three null fields and not the handles of an earlier
    // call.
    info = {};
    if (!classPath || !methodName || !signature) {
        reportMissingMethod(classPath, methodName, signature);
        return false;
    }
    JNIEnv* env = getEnv();
    if (!env) {
        reportMissingMethod(classPath, methodName, signature);
        return false;
    }
    jclass type = env->FindClass(classPath);
    if (!type) {
        // FindClass leaves a Java exception pending when it fails, and most JNI calls are not
        // allowed until it is cleared.
        env->ExceptionClear();
        reportMissingMethod(classPath, methodName, signature);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(type, methodName, signature);
    if (!method) {
        env->ExceptionClear();
        // The caller gets no handle on this path, so the class reference has to be released here.
        env->DeleteLocalRef(type);
        reportMissingMethod(classPath, methodName, signature);
        return false;
    }
    info = {env, type, method};
    return true;
}

jstring JniHelper::newString(JNIEnv* env, const char* text) { return newString(env, std::string_view(orEmpty(text))); }

jstring JniHelper::newString(JNIEnv* env, std::string_view text) {
    const std::u16string utf16 = jni::utf8ToUtf16(text);
    // NewString takes a count of UTF-16 units, not of characters or bytes, and needs no
    // terminator: one emoji counts as 2. Zero units inside the text therefore survive.
    jstring result = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (!result) {
        env->ExceptionClear();
        log("Could not make a Java string of %zu characters", utf16.size());
        return nullptr;
    }
    // From here the thread's list owns the reference; deleteLocalRefs frees it, so callers must
    // not delete it themselves.
    threadJni().localRefs.push_back(result);
    return result;
}

std::string JniHelper::toStdString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<size_t>(length), u'\0');
    // Copies into a buffer sized beforehand, so there are no pinned characters to release
    // afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return jni::utf16ToUtf8(utf16);
}

size_t JniHelper::localRefMark() { return threadJni().localRefs.size(); }

void JniHelper::deleteLocalRefs(JNIEnv* env, size_t mark) {
    auto& refs = threadJni().localRefs;
    // With a mark of 3 and two strings added since, the size is 5: entries 4 and 3 are released
    // and the loop stops at size 3. A mark at or above the current size releases nothing.
    while (refs.size() > mark) {
        env->DeleteLocalRef(refs.back());
        refs.pop_back();
    }
}

void JniHelper::reportMissingMethod(const char* classPath, const char* methodName, const char* signature) {
    // Lookups with null texts are reported here as well, and neither %s nor std::string accepts a
    // null pointer, hence orEmpty.
    log("Java method missing: class %s, method %s, signature %s", orEmpty(classPath), orEmpty(methodName),
        orEmpty(signature));
    Trace::emit("java_missing", {{"class", std::string(orEmpty(classPath))},
                                 {"method", std::string(orEmpty(methodName))},
                                 {"sig", std::string(orEmpty(signature))}});
}

void JniHelper::reportCall(const char* classPath, const char* methodName, const char* signature,
                           const std::string& args) {
    Trace::emit("java", {{"class", std::string(classPath)},
                         {"method", std::string(methodName)},
                         {"sig", std::string(signature)},
                         {"args", args}});
}

bool JniHelper::clearException(JNIEnv* env, const char* classPath, const char* methodName, const char* signature) {
    if (!env->ExceptionCheck()) return false;
    // The order matters: the throwable must be fetched before clearing, which forgets it, and
    // cleared before describeThrowable calls into Java again.
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    const std::string description = describeThrowable(env, error);
    env->DeleteLocalRef(error);
    log("Java exception in %s.%s%s: %s", classPath, methodName, signature, description.c_str());
    return true;
}

void JniHelper::callStaticVoidMethod(const char* classPath, const char* methodName) {
    jni::callStatic<void>(classPath, methodName);
}

}  // namespace eng
