#pragma once
// The engine's log: printf-style lines, kept in memory so tests can read them back,
// and handed to an optional sink (the runner's trace, stderr).
#include <functional>
#include <string>
#include <vector>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    static const std::vector<std::string>& lines();
    static bool contains(const std::string& fragment);
    static void clear();
    // One sink at a time; an empty function removes it.
    static void setSink(Sink sink);
    static void write(const std::string& line);
};

}  // namespace eng
