/*
 * Fakes the JNI by filling its two function tables with small lambdas and handing the resulting VM
 * to JniHelper. The handles given out for classes, methods and strings are really addresses of
 * strings the object keeps, so a later call can turn a handle back into a name or text. Calls are
 * not recorded by the tables but picked out of the engine's "java" trace events. Create the object
 * before the code under test runs, and keep only one alive at a time.
 */
#pragma once
// A stand-in Java VM for tests of code that calls Java: every class and static method is
// found, getPackageName answers kPackageName, int and float methods answer from
// intAnswers and floatAnswers, and every call made is recorded from the call trace.
#include <jni.h>

#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/platform/JniHelper.h"

namespace stand_in {

constexpr char16_t kPackageName[] = u"com.lumoworks.tiko";

struct Call {
    std::string classPath, method, args;
    bool operator==(const Call&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << c.classPath << "." << c.method << "(" << c.args << ")";
}

// Only what a static call needs; other methods answer nothing.
class StandInJava {
public:
    StandInJava() {
        // Set first, since the table entries have to be plain function pointers: their lambdas
        // can't capture and reach the object through this pointer.
        instance = this;
        invoke.GetEnv = [](JavaVM*, void** out, jint) {
            *out = &instance->env;
            return jint(JNI_OK);
        };
        native.FindClass = [](JNIEnv*, const char* name) { return reinterpret_cast<jclass>(instance->keep(name)); };
        native.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char*) {
            return reinterpret_cast<jmethodID>(instance->keep(name));
        };
        native.ExceptionCheck = [](JNIEnv*) { return jboolean(JNI_FALSE); };
        native.DeleteLocalRef = [](JNIEnv*, jobject) {};
        native.NewString = [](JNIEnv*, const jchar* chars, jsize length) {
            instance->strings.emplace_back(reinterpret_cast<const char16_t*>(chars), size_t(length));
            return reinterpret_cast<jstring>(&instance->strings.back());
        };
        native.GetStringLength = [](JNIEnv*, jstring s) { return jsize(text(s).size()); };
        native.GetStringRegion = [](JNIEnv*, jstring s, jsize start, jsize length, jchar* out) {
            text(s).copy(reinterpret_cast<char16_t*>(out), size_t(length), size_t(start));
        };
        native.CallStaticVoidMethodV = [](JNIEnv*, jclass, jmethodID, va_list) {};
        native.CallStaticIntMethodV = [](JNIEnv*, jclass, jmethodID method, va_list) -> jint {
            // The method handle is the address of the kept name, so it reads back as the key. A
            // name without an entry answers 0.
            const auto answer = instance->intAnswers.find(*reinterpret_cast<std::string*>(method));
            return answer == instance->intAnswers.end() ? 0 : answer->second;
        };
        native.CallStaticFloatMethodV = [](JNIEnv*, jclass, jmethodID method, va_list) -> jfloat {
            const auto answer = instance->floatAnswers.find(*reinterpret_cast<std::string*>(method));
            return answer == instance->floatAnswers.end() ? 0.0f : answer->second;
        };
        native.CallStaticObjectMethodV = [](JNIEnv* e, jclass, jmethodID method, va_list) -> jobject {
            if (*reinterpret_cast<std::string*>(method) != "getPackageName") return nullptr;
            // The array's size counts the closing zero, so one is taken off: 19 elements give a
            // length of 18.
            return e->NewString(reinterpret_cast<const jchar*>(kPackageName), jsize(std::size(kPackageName) - 1));
        };
        vm.functions = &invoke;
        env.functions = &native;
        eng::JniHelper::setJavaVM(&vm);
        eng::Trace::setSink([this](const std::string& event, const eng::TraceFields& fields) {
            if (event == "java") calls.push_back(call(fields));
        });
    }
    ~StandInJava() {
        // The sink holds this object's address, so it must go before the object does.
        eng::Trace::setSink({});
        eng::JniHelper::setJavaVM(nullptr);
        instance = nullptr;
    }

    std::vector<Call> calls;
    std::map<std::string, int> intAnswers;
    std::map<std::string, float> floatAnswers;

private:
    static const std::u16string& text(jstring s) { return *reinterpret_cast<std::u16string*>(s); }
    std::string* keep(const char* name) { return &names.emplace_back(name); }
    static Call call(const eng::TraceFields& fields) {
        Call c;
        for (const auto& [key, value] : fields) {
            // Throws std::bad_variant_access if a field of the event is not a string.
            const std::string& field = std::get<std::string>(value);
            if (key == "class") c.classPath = field;
            if (key == "method") c.method = field;
            if (key == "args") c.args = field;
        }
        return c;
    }

    static inline StandInJava* instance = nullptr;
    JNIInvokeInterface_ invoke{};
    JNINativeInterface_ native{};
    JavaVM vm{};
    JNIEnv env{};
    // A deque, because adding at its end leaves existing elements where they are. In a vector,
    // growth would move the strings and break the handles already given out.
    std::deque<std::string> names;
    std::deque<std::u16string> strings;
};

}  // namespace stand_in
