/*
 * Collects the engine's trace events while a TraceLog lives. The constructor installs a sink that
 * appends under a mutex, and the destructor removes it. events copies out the fields of one event
 * name, and calls and missing build their records from such a copy through textField.
 */
#include "tests/bridge/jvm/TraceLog.h"

namespace bridge_test {

std::ostream& operator<<(std::ostream& out, const JavaMethod& method) {
    return out << method.classPath << '.' << method.method << method.signature;
}

// A field that is absent or not text gives a marker instead of throwing, so a failed comparison
// shows the reason.
std::string textField(const eng::TraceFields& fields, const std::string& key) {
    for (const auto& [name, value] : fields)
        if (name == key) {
            if (const auto* text = std::get_if<std::string>(&value)) return *text;
            return "<not text>";
        }
    return "<absent>";
}

TraceLog::TraceLog() {
    // The sink holds this object's address, so it must be removed before the object goes away.
    eng::Trace::setSink([this](const std::string& event, const eng::TraceFields& fields) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.emplace_back(event, fields);
    });
}

TraceLog::~TraceLog() { eng::Trace::setSink({}); }

std::vector<eng::TraceFields> TraceLog::events(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<eng::TraceFields> out;
    for (const auto& [event, fields] : events_)
        if (event == name) out.push_back(fields);
    return out;
}

std::vector<JavaCall> TraceLog::calls() const {
    std::vector<JavaCall> out;
    for (const auto& f : events("java"))
        out.push_back({textField(f, "class"), textField(f, "method"), textField(f, "sig"), textField(f, "args"), ""});
    return out;
}

std::vector<JavaMethod> TraceLog::missing() const {
    std::vector<JavaMethod> out;
    for (const auto& f : events("java_missing"))
        out.push_back({textField(f, "class"), textField(f, "method"), textField(f, "sig")});
    return out;
}

void TraceLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.clear();
}

}  // namespace bridge_test
