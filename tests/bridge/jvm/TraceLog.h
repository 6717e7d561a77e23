#pragma once
// Records the engine's trace events for one test (they may come from Java threads).
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "tests/bridge/jvm/StandIns.h"

namespace bridge_test {

// A lookup as the helper reported it: class path, method name, signature.
struct JavaMethod {
    std::string classPath;
    std::string method;
    std::string signature;
    bool operator==(const JavaMethod&) const = default;
};
std::ostream& operator<<(std::ostream& out, const JavaMethod& method);

class TraceLog {
public:
    TraceLog();
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    // "java" events: the calls made, with the arguments as the helper describes them
    // (thread left empty).
    std::vector<JavaCall> calls() const;
    // "java_missing" events.
    std::vector<JavaMethod> missing() const;
    std::vector<eng::TraceFields> events(const std::string& name) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, eng::TraceFields>> events_;
};

std::string textField(const eng::TraceFields& fields, const std::string& key);

}  // namespace bridge_test
