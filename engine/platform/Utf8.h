#pragma once
// UTF-8 to code points; a malformed or overlong sequence becomes U+FFFD, one per bad byte.
#include <string>
#include <string_view>

namespace eng {

std::u32string decodeUtf8(std::string_view text);

}  // namespace eng
