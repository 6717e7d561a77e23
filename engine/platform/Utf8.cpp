/*
 * Decodes UTF-8 strictly into code points, never failing. The lead byte sets the expected length,
 * the continuation bytes add six bits each, and the finished value must pass isScalarValue.
 */
#include "engine/platform/Utf8.h"

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Continuation bytes after a lead byte, or -1 for a byte that cannot lead.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    if ((lead & 0xE0) == 0xC0) return 1;
    if ((lead & 0xF0) == 0xE0) return 2;
    if ((lead & 0xF8) == 0xF0) return 3;
    return -1;
}

// The smallest value for each length exposes overlong forms: C0 80 decodes to 0, but two bytes
// must reach at least 0x80.
bool isScalarValue(char32_t cp, int extra) {
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return cp >= kSmallest[extra] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = continuationCount(lead);
        bool valid = extra >= 0 && text.size() - i > static_cast<size_t>(extra);
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes.
        char32_t cp = extra <= 0 ? lead : char32_t(lead & (0x3F >> extra));
        for (int k = 1; valid && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            cp = cp << 6 | (next & 0x3F);
        }
        if (valid && isScalarValue(cp, extra)) {
            out.push_back(cp);
            i += static_cast<size_t>(extra) + 1;
        } else {
            out.push_back(kReplacement);
            // Advancing by one byte, not the expected length, lets a valid character right after a
            // broken lead still be decoded.
            ++i;
        }
    }
    return out;
}

}  // namespace eng
