/*
 * Builds one JSON object per trace event by appending to a single string, time and event name
 * first, then the fields in the order given. Keys, names and string values share one escaping
 * helper, so a line break inside them can't split the line. The result has no newline at its end.
 */
#include "tools/runner/TraceJson.h"

#include <cmath>
#include <cstdio>

namespace runner {
namespace {
void appendEscaped(std::string& out, const std::string& text) {
    out += '"';
    // Unsigned, because with a signed char UTF-8 bytes from 0x80 up would be negative and pass the
    // control character test below.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void appendValue(std::string& out, const eng::TraceValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) {
        appendEscaped(out, *s);
    } else if (auto* i = std::get_if<long long>(&value)) {
        out += std::to_string(*i);
    } else if (auto* d = std::get_if<double>(&value)) {
        char buf[32];
        // JSON has no NaN or infinity, so both become 0. Six significant digits remain: 1234567.0
        // gives 1.23457e+06.
        std::snprintf(buf, sizeof buf, "%.6g", std::isfinite(*d) ? *d : 0.0);
        out += buf;
    } else {
        out += std::get<bool>(value) ? "true" : "false";
    }
}
}  // namespace

std::string jsonLine(double time, const std::string& event, const eng::TraceFields& fields) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", time);
    std::string line = "{\"t\":";
    line += t;
    line += ",\"ev\":";
    appendEscaped(line, event);
    for (const auto& [key, value] : fields) {
        line += ',';
        appendEscaped(line, key);
        line += ':';
        appendValue(line, value);
    }
    line += '}';
    return line;
}

}  // namespace runner
