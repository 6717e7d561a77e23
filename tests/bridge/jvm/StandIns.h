#pragma once
// Steering the Java stand-ins from a test, through plain JNI on the main thread (not
// through the helper under test): what they received, what they answer, and delivering
// their native callbacks.
#include <ostream>
#include <string>
#include <vector>

namespace bridge_test {

// One call as the stand-in saw it. classPath, method and signature come from the
// JVM's own stack; texts in args are quoted with non-ASCII as \uXXXX escapes.
struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::string args;
    std::string thread;
};

bool operator==(const JavaCall& a, const JavaCall& b);
std::ostream& operator<<(std::ostream& out, const JavaCall& call);

namespace standins {

// Forgets every call and every answer.
void reset();
// The value the method answers from now on ("true", "42", "1.5", a text with \uXXXX
// escapes); "!throw" makes it throw.
void setAnswer(const std::string& classPath, const std::string& method, const std::string& value);
std::vector<JavaCall> takeCalls();
// Calls a stand-in's native method as its Java class would, from the main thread or from
// a new Java thread (named eventThreadName). message goes to a native taking a String.
void fire(const char* classPath, const char* nativeName, bool onJavaThread, const char* message = nullptr);

inline constexpr const char* eventThreadName = "standin-events";

}  // namespace standins
}  // namespace bridge_test
