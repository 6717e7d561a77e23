#include "engine/platform/JniUtf.h"

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"

namespace {

using eng::jni::utf16ToUtf8;
using eng::jni::utf8ToUtf16;

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class Utf8ToUtf16 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToUtf16, Converts) { EXPECT_EQ(utf8ToUtf16(GetParam().utf8), GetParam().utf16); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToUtf16,
    ::testing::Values(Utf8Case{"Empty", "", u""}, Utf8Case{"Ascii", "Tiko", u"Tiko"},
                      Utf8Case{"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                      Utf8Case{"TwoBytes", "caf\xC3\xA9", u"caf\u00E9"},
                      Utf8Case{"ThreeBytes", "\xE2\x82\xAC", u"\u20AC"},
                      Utf8Case{"FourBytesBecomeSurrogatePair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                      Utf8Case{"StrayByte", "a\xFFz", u"a\uFFFDz"},
                      Utf8Case{"ModifiedUtf8Nul", "\xC0\x80", u"\uFFFD\uFFFD"},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"PastLastCodePoint", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"TruncatedAtEnd", "ok\xE2\x82", u"ok\uFFFD\uFFFD"},
                      Utf8Case{"TruncatedBeforeAscii",
                               "\xF0\x9F"
                               "a",
                               u"\uFFFD\uFFFDa"}),
    test::NamedBy<&Utf8Case::name>());

// The texts are string objects and not pointers, so a case can hold a zero character in its
// middle.
struct Utf16Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
};

class Utf16ToUtf8 : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16ToUtf8, Converts) { EXPECT_EQ(utf16ToUtf8(GetParam().utf16), GetParam().utf8); }

INSTANTIATE_TEST_SUITE_P(Cases, Utf16ToUtf8,
                         ::testing::Values(Utf16Case{"Empty", u"", ""},
                                           Utf16Case{"EmbeddedNulStaysOneByte", std::u16string(u"a\0b", 3),
                                                     std::string("a\0b", 3)},
                                           Utf16Case{"BasicPlane", u"caf\u00E9 \u20AC", "caf\xC3\xA9 \xE2\x82\xAC"},
                                           Utf16Case{"SurrogatePair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
                                           Utf16Case{"LoneHighSurrogate", u"\xD83Dx", "\xEF\xBF\xBDx"},
                                           Utf16Case{"LoneLowSurrogate", u"\xDE00", "\xEF\xBF\xBD"},
                                           Utf16Case{"HighSurrogateAtEnd", u"a\xD83D", "a\xEF\xBF\xBD"}),
                         test::NamedBy<&Utf16Case::name>());

}  // namespace
