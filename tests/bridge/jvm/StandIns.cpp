/*
 * Drives the Java classes standin/Recorder and standin/Events through plain JNI. The public
 * functions hand withStatic a lambda; it looks up the class and static method, runs the lambda and
 * turns a Java exception at any of these steps into a test failure. Recorded calls come back as
 * tab-separated strings, which parseEntry splits into the fields of a JavaCall.
 */
#include "tests/bridge/jvm/StandIns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "tests/bridge/jvm/JvmHost.h"

namespace bridge_test {
namespace {

// A local reference of the test's own JNI calls, deleted at the end of its scope.
template <class T>
class Local {
public:
    explicit Local(T ref) : ref_(ref) {}
    ~Local() {
        // Uses the main thread's environment, so a Local must be created and destroyed on that
        // thread.
        if (ref_) Jvm::env()->DeleteLocalRef(ref_);
    }
    // A copy would delete the same reference twice.
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    T get() const { return ref_; }

private:
    T ref_;
};

// Returns true if an exception was pending, so the caller can stop: most JNI functions must not be
// called in that state.
bool failedOnJavaException(const char* what) {
    JNIEnv* env = Jvm::env();
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();  // also clears it
    ADD_FAILURE() << "Java exception in " << what;
    return true;
}

// Runs f(env, class, method) for a static method of a test class, or fails the test.
template <class F>
void withStatic(const char* classPath, const char* method, const char* signature, F f) {
    JNIEnv* env = Jvm::env();
    Local<jclass> type(env->FindClass(classPath));
    if (failedOnJavaException(classPath)) return;
    jmethodID id = env->GetStaticMethodID(type.get(), method, signature);
    if (failedOnJavaException(method)) return;
    f(env, type.get(), id);
    // Catches whatever f left pending, so a lambda may simply return early on an exception.
    failedOnJavaException(method);
}

std::string plainText(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // Copied before the release, after which chars is no longer valid.
    std::string out = chars;
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

JavaCall parseEntry(const std::string& entry) {
    std::vector<std::string> parts;
    std::istringstream in(entry);
    for (std::string part; std::getline(in, part, '\t');) parts.push_back(part);
    // A call without arguments has two tabs in a row and still splits into five parts, the fourth
    // empty. A shorter entry is padded with empty strings, and parts past the fifth are dropped.
    parts.resize(5);
    return {parts[0], parts[1], parts[2], parts[3], parts[4]};
}

}  // namespace

bool operator==(const JavaCall& a, const JavaCall& b) {
    return std::tie(a.classPath, a.method, a.signature, a.args, a.thread) ==
           std::tie(b.classPath, b.method, b.signature, b.args, b.thread);
}

std::ostream& operator<<(std::ostream& out, const JavaCall& call) {
    return out << call.classPath << '.' << call.method << call.signature << " (" << call.args << ") on " << call.thread;
}

namespace standins {

void reset() {
    withStatic("standin/Recorder", "reset", "()V",
               [](JNIEnv* env, jclass c, jmethodID m) { env->CallStaticVoidMethod(c, m); });
}

void setAnswer(const std::string& classPath, const std::string& method, const std::string& value) {
    withStatic("standin/Recorder", "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
               [&](JNIEnv* env, jclass c, jmethodID m) {
                   // The key has no signature, so it looks like
                   // com/lumoworks/wrapper/CreativeWrapper.getSoundDuration.
                   Local<jstring> key(env->NewStringUTF((classPath + "." + method).c_str()));
                   Local<jstring> answer(env->NewStringUTF(value.c_str()));
                   env->CallStaticVoidMethod(c, m, key.get(), answer.get());
               });
}

std::vector<JavaCall> takeCalls() {
    std::vector<JavaCall> calls;
    withStatic("standin/Recorder", "take", "()[Ljava/lang/String;", [&](JNIEnv* env, jclass c, jmethodID m) {
        Local<jobjectArray> entries(static_cast<jobjectArray>(env->CallStaticObjectMethod(c, m)));
        // The array is null after an exception, so it must not be read; withStatic reports the
        // failure.
        if (env->ExceptionCheck()) return;
        for (jsize i = 0; i < env->GetArrayLength(entries.get()); ++i) {
            // Released on each pass, so a long list does not pile up local references.
            Local<jstring> entry(static_cast<jstring>(env->GetObjectArrayElement(entries.get(), i)));
            calls.push_back(parseEntry(plainText(env, entry.get())));
        }
    });
    return calls;
}

void fire(const char* classPath, const char* nativeName, bool onJavaThread, const char* message) {
    withStatic("standin/Events", "fire", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
               [&](JNIEnv* env, jclass c, jmethodID m) {
                   Local<jstring> type(env->NewStringUTF(classPath));
                   Local<jstring> name(env->NewStringUTF(nativeName));
                   // Without a message Java receives null, and Local then has nothing to delete.
                   Local<jstring> text(message ? env->NewStringUTF(message) : nullptr);
                   env->CallStaticVoidMethod(c, m, type.get(), name.get(), text.get(),
                                             onJavaThread ? JNI_TRUE : JNI_FALSE);
               });
}

}  // namespace standins
}  // namespace bridge_test
