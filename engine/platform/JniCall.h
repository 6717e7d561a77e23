#pragma once
// One call of a static Java method, typed from the C++ side:
//
//     bool tablet = eng::jni::callStatic<bool>("com/example/Device", "isTablet");
//     eng::jni::callStatic<void>("com/example/Toast", "show", "Hello", 3);
//
// The signature is built from the argument and result types (text "Ljava/lang/String;",
// int "I", bool "Z"; results void, bool, int, float, std::string), the method is looked
// up anew, texts are converted in argument order, and every local reference made for
// the call is released before it returns. A missing method or a Java exception gives
// the result type's default: false, 0, 0.0f or empty text.
#include "engine/platform/JniHelper.h"

#include <string>
#include <tuple>
#include <type_traits>

namespace eng::jni {

void appendQuoted(std::string& out, std::string_view text);

template <class T>
struct Arg;

template <>
struct Arg<const char*> {
    static constexpr const char* code = "Ljava/lang/String;";
    static jstring toJava(JNIEnv* env, const char* v) { return JniHelper::newString(env, v); }
    static void describe(std::string& out, const char* v) { appendQuoted(out, v ? v : ""); }
};
template <>
struct Arg<char*> : Arg<const char*> {};
template <>
struct Arg<std::string> {
    static constexpr const char* code = "Ljava/lang/String;";
    static jstring toJava(JNIEnv* env, const std::string& v) { return JniHelper::newString(env, std::string_view(v)); }
    static void describe(std::string& out, const std::string& v) { appendQuoted(out, v); }
};
template <>
struct Arg<int> {
    static constexpr const char* code = "I";
    static jint toJava(JNIEnv*, int v) { return v; }
    static void describe(std::string& out, int v) { out += std::to_string(v); }
};
template <>
struct Arg<bool> {
    static constexpr const char* code = "Z";
    static jboolean toJava(JNIEnv*, bool v) { return v ? JNI_TRUE : JNI_FALSE; }
    static void describe(std::string& out, bool v) { out += v ? "true" : "false"; }
};

// Each result kind: its code, the JNI call, how the raw answer becomes native, and
// what a raw answer left over after an exception needs.
template <class R>
struct Result;

template <>
struct Result<void> {
    static constexpr const char* code = "V";
    template <class... J>
    static void call(JNIEnv* env, jclass c, jmethodID m, J... args) {
        env->CallStaticVoidMethod(c, m, args...);
    }
};
template <>
struct Result<bool> {
    static constexpr const char* code = "Z";
    template <class... J>
    static jboolean call(JNIEnv* env, jclass c, jmethodID m, J... args) {
        return env->CallStaticBooleanMethod(c, m, args...);
    }
    // Only JNI true (exactly 1) counts as true.
    static bool toNative(JNIEnv*, jboolean raw) { return raw == JNI_TRUE; }
    static void discard(JNIEnv*, jboolean) {}
    static bool fallback() { return false; }
};
template <>
struct Result<int> {
    static constexpr const char* code = "I";
    template <class... J>
    static jint call(JNIEnv* env, jclass c, jmethodID m, J... args) {
        return env->CallStaticIntMethod(c, m, args...);
    }
    static int toNative(JNIEnv*, jint raw) { return raw; }
    static void discard(JNIEnv*, jint) {}
    static int fallback() { return 0; }
};
template <>
struct Result<float> {
    static constexpr const char* code = "F";
    template <class... J>
    static jfloat call(JNIEnv* env, jclass c, jmethodID m, J... args) {
        return env->CallStaticFloatMethod(c, m, args...);
    }
    static float toNative(JNIEnv*, jfloat raw) { return raw; }
    static void discard(JNIEnv*, jfloat) {}
    static float fallback() { return 0.0f; }
};
template <>
struct Result<std::string> {
    static constexpr const char* code = "Ljava/lang/String;";
    template <class... J>
    static jobject call(JNIEnv* env, jclass c, jmethodID m, J... args) {
        return env->CallStaticObjectMethod(c, m, args...);
    }
    static std::string toNative(JNIEnv* env, jobject raw) {
        std::string text = JniHelper::toStdString(env, static_cast<jstring>(raw));
        discard(env, raw);
        return text;
    }
    static void discard(JNIEnv* env, jobject raw) {
        if (raw) env->DeleteLocalRef(raw);
    }
    static std::string fallback() { return {}; }
};

template <class R, class... A>
std::string signature() {
    std::string sig = "(";
    ((sig += Arg<A>::code), ...);
    sig += ')';
    sig += Result<R>::code;
    return sig;
}

template <class... A>
std::string describeArgs(const A&... args) {
    std::string out;
    bool first = true;
    [[maybe_unused]] auto one = [&](const auto& arg) {
        if (!first) out += ", ";
        first = false;
        Arg<std::decay_t<decltype(arg)>>::describe(out, arg);
    };
    (one(args), ...);
    return out;
}

// Deletes the class reference and the references made since the call began, on every path.
class CallScope {
public:
    explicit CallScope(const JniMethodInfo& info) : info_(info), mark_(JniHelper::localRefMark()) {}
    ~CallScope() {
        info_.env->DeleteLocalRef(info_.classID);
        JniHelper::deleteLocalRefs(info_.env, mark_);
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    const JniMethodInfo& info_;
    size_t mark_;
};

template <class R, class... A>
R callStatic(const char* classPath, const char* methodName, A... args) {
    const std::string sig = signature<R, A...>();
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, classPath, methodName, sig.c_str())) {
        if constexpr (std::is_void_v<R>)
            return;
        else
            return Result<R>::fallback();
    }
    JniHelper::reportCall(classPath, methodName, sig.c_str(), describeArgs(args...));
    CallScope scope(info);
    // Braced initialisation converts the arguments strictly left to right.
    std::tuple javaArgs{Arg<A>::toJava(info.env, args)...};
    auto invoke = [&](auto... j) { return Result<R>::call(info.env, info.classID, info.methodID, j...); };
    if constexpr (std::is_void_v<R>) {
        std::apply(invoke, javaArgs);
        JniHelper::clearException(info.env, classPath, methodName, sig.c_str());
    } else {
        auto raw = std::apply(invoke, javaArgs);
        if (JniHelper::clearException(info.env, classPath, methodName, sig.c_str())) {
            Result<R>::discard(info.env, raw);
            return Result<R>::fallback();
        }
        return Result<R>::toNative(info.env, raw);
    }
}

}  // namespace eng::jni
