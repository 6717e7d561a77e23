/*
 * Installs sinks for the engine's trace events and log lines and sends them to the two files
 * given. A trace event becomes a JSON line, and some also a system log line; a log line goes to
 * the system log and then returns as a "log" trace event. The sinks hold this object's address, so
 * the destructor takes them out before the members go.
 */
#include "tools/runner/RunOutput.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "tools/runner/TraceJson.h"

namespace runner {
namespace {
// A run of weeks must not grow without bound; after this many, lines may be told again.
constexpr size_t kMaxRemembered = 10000;

std::string textOf(const eng::TraceFields& fields, const std::string& key) {
    for (const auto& [name, value] : fields)
        if (auto* text = std::get_if<std::string>(&value); text && name == key) return *text;
    return {};
}

// What the desktop shows nowhere else when headless, as one line; empty for other events.
std::string systemLogLine(const std::string& event, const eng::TraceFields& fields) {
    if (event == "url") return "page for the system browser: " + textOf(fields, "url");
    if (event != "message_box") return {};
    std::string line = "message box \"" + textOf(fields, "title") + "\": " + textOf(fields, "message");
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}
}  // namespace

RunOutput::RunOutput(std::FILE* trace, std::FILE* systemLog, std::function<double()> clock)
    : _trace(trace), _systemLog(systemLog), _clock(std::move(clock)) {
    if (!_trace && !_systemLog) return;
    eng::Trace::setSink([this](const std::string& event, const eng::TraceFields& fields) {
        if (_trace) std::fprintf(_trace, "%s\n", jsonLine(_clock(), event, fields).c_str());
        // The "log" event gives an empty line here, so a log text is not sent to the system log
        // twice.
        if (std::string line = systemLogLine(event, fields); !line.empty()) toSystemLog(line);
    });
    eng::Log::setSink([this](const std::string& text) {
        toSystemLog(text);
        if (_trace) eng::Trace::emit("log", {{"text", text}});
    });
}

RunOutput::~RunOutput() {
    // Log goes first because its sink emits into the trace.
    eng::Log::setSink({});
    eng::Trace::setSink({});
    if (_trace) std::fflush(_trace);
}

void RunOutput::toSystemLog(const std::string& line) {
    if (!_systemLog) return;
    {
        // Guards only the set of lines already told; the write below happens after the lock is
        // released.
        std::lock_guard<std::mutex> lock(_mutex);
        if (_written.size() >= kMaxRemembered) _written.clear();
        if (!_written.insert(line).second) return;
    }
    std::fprintf(_systemLog, "tiko: %s\n", line.c_str());
}

}  // namespace runner
