/*
 * Decodes byte strings and compares the code points. Each byte that cannot be used becomes one
 * U+FFFD, and decoding goes on with the next.
 */
#include "engine/platform/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Test, DecodesAndReplacesBadBytes) {
    // The last case states its length, 3, on both sides, since a plain literal would end at the
    // zero byte.
    struct Case {
        std::string text;
        std::u32string expected;
    } cases[] = {
        {"", U""},
        {"Tiko", U"Tiko"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x90\xA2", U"\U0001F422"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xC3", U"\uFFFD"},                                // cut short
        {"\xE2\x82", U"\uFFFD\uFFFD"},                      // cut short, each byte replaced
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::decodeUtf8(c.text), c.expected) << c.text;
}

}  // namespace
