#pragma once
// Text between native UTF-8 and Java's UTF-16. The JVM's own "UTF" functions use a
// modified UTF-8 (NUL as two bytes, supplementary characters as six), which corrupts
// emoji and embedded NULs, so the helper converts here and hands Java plain UTF-16.
#include <string>
#include <string_view>

namespace eng::jni {

// Malformed input (bad bytes, overlong forms, encoded surrogates, values past U+10FFFF)
// becomes U+FFFD, one per bad byte.
std::u16string utf8ToUtf16(std::string_view text);
// An unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace eng::jni
