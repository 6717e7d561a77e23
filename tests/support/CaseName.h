#pragma once
// Names of parameterised cases from the words of their rows, in the characters a test name
// may have ([A-Za-z0-9_]), so that a case's name reads as its row and stays the same from
// build to build: test::caseName("page", 3, " ", "rambutan") is "page3_rambutan".
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace test {

namespace detail {

inline bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

inline void appendPart(std::string& text, std::string_view words) { text += words; }

// Numbers, but not truth values or characters: those a row names in words.
template <typename T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

// A number's sign and point in letters, so that -1 and 1, 0.5 and 5 stay apart: -2.25 is
// "minus2p25", 1e-07 "1eminus07".
inline void appendPart(std::string& text, Number auto number) {
    char digits[64];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    for (const char* p = digits; p != end; ++p) {
        if (*p == '-')
            text += "minus";
        else if (*p == '.')
            text += 'p';
        else if (*p != '+')
            text += *p;
    }
}

}  // namespace detail

// The parts (words or numbers) written one after the other; letters and digits stay, every
// other run of characters becomes one "_", none at either end.
template <typename... Parts>
std::string caseName(const Parts&... parts) {
    std::string text;
    (detail::appendPart(text, parts), ...);
    std::string name;
    bool apart = false;
    for (char c : text) {
        if (!detail::isNameCharacter(c)) {
            apart = !name.empty();
            continue;
        }
        if (apart) name += '_';
        apart = false;
        name += c;
    }
    return name;
}

// Names each case by one field of its row: test::NamedBy<&Balance::name>().
template <auto field>
struct NamedBy {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return caseName(info.param.*field);
    }
};

}  // namespace test
