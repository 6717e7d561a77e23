/*
 * Reads a decimal number that must fill the whole text; infinity and NaN are refused.
 */
#include "tools/runner/Numbers.h"

#include <cmath>

namespace runner {

bool parseNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && std::isfinite(out);
}

}  // namespace runner
