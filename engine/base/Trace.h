#pragma once
// Structured events for the runner's trace and for tests: a name and ordered fields.
// Platform services and the scene graph emit; whoever installs the sink decides
// what to do with them (the runner prints JSON lines, tests record).
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using TraceValue = std::variant<std::string, long long, double, bool>;
using TraceFields = std::vector<std::pair<std::string, TraceValue>>;

class Trace {
public:
    using Sink = std::function<void(const std::string& event, const TraceFields& fields)>;

    static void emit(const std::string& event, TraceFields fields = {});
    // One sink at a time; an empty function removes it.
    static void setSink(Sink sink);
};

}  // namespace eng
