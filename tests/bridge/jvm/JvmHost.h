#pragma once
// The one JVM of a bridge test process, started with -Xcheck:jni. Everything the JVM
// prints (its check warnings above all) is captured, and every test fails on it.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

namespace bridge_test {

enum class ClassPath { StandIns, Empty };

class Jvm {
public:
    // Starts the VM once per process and installs it in the engine's Java-call helper.
    static void start(ClassPath classPath);
    static JavaVM* vm();
    // The main thread's environment, for the tests' own plain JNI calls.
    static JNIEnv* env();
    static bool hasStandIns();
    // What the JVM printed since the last call.
    static std::string takeOutput();
};

// Registers the JVM start for the whole test program; one per test binary.
class JvmEnvironment : public ::testing::Environment {
public:
    explicit JvmEnvironment(ClassPath classPath) : classPath_(classPath) {}
    void SetUp() override { Jvm::start(classPath_); }

private:
    ClassPath classPath_;
};

}  // namespace bridge_test
