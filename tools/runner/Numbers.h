#pragma once
// Numbers of the command line and of script lines, read the same way for both: the whole
// text must be the number, in plain decimal notation.
#include <charconv>
#include <string_view>

namespace runner {

// A finite number ("12", "0.5", "-3", "1e2").
bool parseNumber(std::string_view text, double& out);

// A whole number that fits T, digits only.
template <typename T>
bool parseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

}  // namespace runner
