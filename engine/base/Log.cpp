/*
 * Formats log lines, stores them in memory and passes each to the sink, if one is set. log only
 * does the formatting; Log::write is where lines enter the store and reach the sink.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
// Java callbacks may log from their own thread.
std::mutex& logMutex() {
    // Built on first use, so logging also works from static initialisers in other source files.
    static std::mutex m;
    return m;
}
std::vector<std::string>& store() {
    static std::vector<std::string> lines;
    return lines;
}
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
// A long-running app must not grow without bound; tests read far fewer lines.
constexpr size_t kMaxLines = 10000;
}  // namespace

void log(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return;
    // vsnprintf returns the full length without the terminator: 1023 characters fit the buffer,
    // 1024 don't.
    if (static_cast<size_t>(n) < sizeof buffer) {
        Log::write(std::string(buffer, static_cast<size_t>(n)));
        return;
    }
    std::string line(static_cast<size_t>(n), '\0');
    // The first pass used up args, so it has to be started afresh.
    va_start(args, format);
    std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);
    Log::write(line);
}

void Log::write(const std::string& line) {
    Sink current;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        auto& lines = store();
        // Dropping 5000 old lines at once spares shifting the whole vector for each new line.
        if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
        lines.push_back(line);
        current = sink();
    }
    // Called on a copy with the lock released, since a sink that logs would otherwise deadlock.
    if (current) current(line);
}

const std::vector<std::string>& Log::lines() { return store(); }

bool Log::contains(const std::string& fragment) {
    std::lock_guard<std::mutex> lock(logMutex());
    for (const auto& line : store())
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    std::lock_guard<std::mutex> lock(logMutex());
    store().clear();
}

void Log::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(logMutex());
    sink() = std::move(s);
}

}  // namespace eng
