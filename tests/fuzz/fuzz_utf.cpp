// Text between UTF-8 and UTF-16 both ways: any bytes convert, and valid text comes back
// unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/JniUtf.h"
#include "engine/platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::u32string points = eng::decodeUtf8(text);
    const std::u16string wide = eng::jni::utf8ToUtf16(text);
    const std::string back = eng::jni::utf16ToUtf8(wide);
    // Converted text is valid: a second round trip changes nothing.
    if (eng::jni::utf16ToUtf8(eng::jni::utf8ToUtf16(back)) != back) std::abort();
    if (wide.find(u'\uFFFD') == std::u16string::npos && back != text) std::abort();
    // Any UTF-16, paired or not, converts too.
    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    eng::jni::utf16ToUtf8(units);
    return 0;
}
