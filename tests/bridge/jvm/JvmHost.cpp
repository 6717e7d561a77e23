/*
 * Starts the process's one JVM with JNI checking on and keeps its handles for the tests. The JVM's
 * printing goes through a hook into a shared string, which takeOutput hands over and empties.
 * Until start has succeeded, vm and env give null.
 */
#include "tests/bridge/jvm/JvmHost.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/platform/JniHelper.h"

namespace bridge_test {
namespace {

// Guards g_output, because JVM threads can print while the main thread takes the text.
std::mutex g_outputMutex;
std::string g_output;
JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;
bool g_standIns = false;

// The JVM's own printing goes through this hook instead of stdout/stderr.
extern "C" jint captureJvmOutput(FILE*, const char* format, va_list args) {
    // A message over 4095 characters is cut to fit, while n still reports its full length.
    char buffer[4096];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard<std::mutex> lock(g_outputMutex);
    g_output += buffer;
    return n;
}

}  // namespace

void Jvm::start(ClassPath classPath) {
    if (g_vm) return;
    std::vector<std::string> texts = {
        "-Djava.class.path=" + std::string(classPath == ClassPath::StandIns ? TIKO_STANDIN_CLASSES : ""),
        "-Dtiko.app.library=" + std::string(TIKO_APP_LIBRARY),
        "-Xcheck:jni",
        "-Xmx64m",
        "-XX:+UseSerialGC",
    };
    std::vector<JavaVMOption> options;
    // The options point into texts, so texts must stay unchanged until JNI_CreateJavaVM returns.
    for (auto& text : texts) options.push_back({text.data(), nullptr});
    options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureJvmOutput)});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the JVM does not know fails the start instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    const jint status = JNI_CreateJavaVM(&g_vm, &env, &args);
    ASSERT_EQ(status, JNI_OK) << "JNI_CreateJavaVM failed";
    g_env = static_cast<JNIEnv*>(env);
    g_standIns = classPath == ClassPath::StandIns;
    eng::JniHelper::setJavaVM(g_vm);
}

JavaVM* Jvm::vm() { return g_vm; }

JNIEnv* Jvm::env() { return g_env; }

bool Jvm::hasStandIns() { return g_standIns; }

std::string Jvm::takeOutput() {
    std::lock_guard<std::mutex> lock(g_outputMutex);
    return std::exchange(g_output, {});
}

}  // namespace bridge_test
