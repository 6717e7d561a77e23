#pragma once
// The plain text of each stored value type, and reading it back the way the C
// library's atoi and atof do, but defined for every input: numbers too large for the
// type wrap or become infinite instead of being undefined.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace lumo_user_data {

inline std::string intText(int value) { return std::to_string(value); }

inline std::string floatText(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    return buffer;
}

inline std::string boolText(bool value) { return value ? "true" : "false"; }

// Stops at the first zero byte, as atoi does.
inline int parseInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

inline float parseFloat(const std::string& text) {
    double value = std::strtod(text.c_str(), nullptr);
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) value = std::copysign(HUGE_VAL, value);
    return static_cast<float>(value);
}

inline bool parseBool(const std::string& text) { return text.starts_with("true"); }

}  // namespace lumo_user_data
