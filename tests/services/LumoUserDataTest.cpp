#include "services/LumoUserData.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <functional>
#include <regex>
#include <stdexcept>

#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/CaseName.h"

namespace {

// Every scrambled entry name written so far ends its numbers with this letter.
constexpr char kFixedSeparator = 'x';

using eng::UserDefault;

// One number and one letter per byte, nothing else.
bool isScrambled(const std::string& text) { return std::regex_match(text, std::regex("(-?[0-9]+[A-Za-z])+")); }

// Leaves only the separators, in order, so the length of the result is the number of scrambled
// bytes.
std::string letters(const std::string& scrambled) { return std::regex_replace(scrambled, std::regex("[-0-9]"), ""); }

class LumoUserDataTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LumoUserData::init();  // no key files: the fallback key
    }
    static std::string valueSeparators() { return std::string(config::kSeparatorAlphabet.substr(0, 41)); }
};

TEST_F(LumoUserDataTest, WithoutKeyFilesTheFallbackKeyIsUsed) {
    EXPECT_EQ(LumoUserData::_raw, config::fallbackKey());
    // The cases below write 122 and 123 as the longest text that fits and the first that does not,
    // so they depend on this length.
    EXPECT_EQ(LumoUserData::_raw.size(), 122u);
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(LumoUserDataTest, AnIntIsStoredAsOneScrambledEntry) {
    LumoUserData::SaveIntData("UserXP", 5);
    EXPECT_EQ(LumoUserData::LoadIntData("UserXP", 0), 5);

    eng::StoreEntries entries = storedEntries();
    ASSERT_EQ(entries.size(), 1u);
    const auto& [name, value] = *entries.begin();
    EXPECT_TRUE(isScrambled(name)) << name;
    EXPECT_TRUE(isScrambled(value)) << value;
    // One letter per byte: "UserXP" has six bytes, and the number 5 is stored as the one-character
    // text "5".
    EXPECT_EQ(letters(name), std::string(6, kFixedSeparator));
    EXPECT_EQ(letters(value).size(), 1u);
    EXPECT_THAT(valueSeparators(), testing::HasSubstr(letters(value)));
}

// The name must come out the same each time or a load could not find the entry. The value has 44
// bytes, so drawing the same 44 separators twice is practically ruled out.
TEST_F(LumoUserDataTest, SavingAgainKeepsTheNameButDrawsNewSeparators) {
    const std::string text = "a value long enough that new separators show";
    LumoUserData::SaveStringData("note", text);
    eng::StoreEntries first = storedEntries();
    LumoUserData::SaveStringData("note", text);
    eng::StoreEntries second = storedEntries();

    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first.begin()->first, second.begin()->first);
    EXPECT_NE(first.begin()->second, second.begin()->second);
    EXPECT_EQ(LumoUserData::_DecryptString(first.begin()->second), text);
    EXPECT_EQ(LumoUserData::LoadStringData("note", ""), text);
}

TEST_F(LumoUserDataTest, SeparatorsAreDrawnFromTheFirst41Letters) {
    std::string seen;
    // 2000 draws in all, enough for a letter outside the allowed 41 to show up almost surely if
    // one could be drawn.
    for (int i = 0; i < 20; ++i) seen += letters(LumoUserData::_EncryptString(std::string(100, 'q'), false));
    for (char c : seen) EXPECT_NE(valueSeparators().find(c), std::string::npos) << c;
    EXPECT_THAT(letters(LumoUserData::_EncryptString("abc", true)), std::string(3, kFixedSeparator));
}

TEST_F(LumoUserDataTest, BytesWithBitSevenAfterMixingGetAMinusSign) {
    // The fallback key is all lower-case letters, so a byte above 0x7f mixes to a negative number.
    const std::string text("\xff\x80\x7f\x01", 4);
    std::string scrambled = LumoUserData::_EncryptString(text, true);
    // With a key byte of 'a' (0x61), for example, 0xff mixes to 0x9e, which is -98 as a signed
    // char. The sign belongs to the number and must survive the way back.
    EXPECT_EQ(scrambled.front(), '-');
    EXPECT_EQ(LumoUserData::_DecryptString(scrambled), text);
}

struct StringCase {
    const char* label;
    std::string value;
};

class StringRoundTrip : public LumoUserDataTest, public testing::WithParamInterface<StringCase> {};

TEST_P(StringRoundTrip, ReadsBackUnchanged) {
    LumoUserData::SaveStringData("k", GetParam().value);
    // restart() drops the key but not the stored entries, so init() has to run again before the
    // load.
    restart();
    LumoUserData::init();
    EXPECT_EQ(LumoUserData::LoadStringData("k", "default"), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, StringRoundTrip,
                         testing::Values(StringCase{"Path", "/data/app/Resources/"}, StringCase{"OneByte", "x"},
                                         StringCase{"HighBytes", "\xc3\xa9\xff\x80"}, StringCase{"Digits", "-12 34"},
                                         StringCase{"KeyLength", std::string(122, 'z')}),
                         test::NamedBy<&StringCase::label>());

// An empty entry still counts as stored, so the load gives "" and not the default.
TEST_F(LumoUserDataTest, AnEmptyTextIsStoredAsAnEmptyEntry) {
    LumoUserData::SaveStringData("k", "");
    EXPECT_EQ(storedEntries().begin()->second, "");
    EXPECT_EQ(LumoUserData::LoadStringData("k", "default"), "");
}

class IntRoundTrip : public LumoUserDataTest, public testing::WithParamInterface<int> {};

TEST_P(IntRoundTrip, ReadsBackUnchanged) {
    LumoUserData::SaveIntData("n", GetParam());
    // The default 42 is none of the saved values, so an entry that was not found would be noticed.
    EXPECT_EQ(LumoUserData::LoadIntData("n", 42), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Ints, IntRoundTrip, testing::Values(0, 5, -1, 1000000, INT_MAX, INT_MIN),
                         [](const auto& p) { return test::caseName(p.param); });

struct FloatCase {
    float saved;
    float loaded;
};

class FloatRoundTrip : public LumoUserDataTest, public testing::WithParamInterface<FloatCase> {};

// Floats are stored as text with six decimals. 1e-7 becomes "0.000000" and reads back as 0, while
// 3e38 takes 39 digits, a point and six decimals, 46 bytes in all, well within the key's length.
TEST_P(FloatRoundTrip, KeepsSixDecimals) {
    LumoUserData::SaveFloatData("f", GetParam().saved);
    EXPECT_EQ(LumoUserData::LoadFloatData("f", 99.0f), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(Floats, FloatRoundTrip,
                         testing::Values(FloatCase{0.5f, 0.5f}, FloatCase{-2.25f, -2.25f},
                                         FloatCase{1048576.0f, 1048576.0f}, FloatCase{0.000001f, 0.000001f},
                                         FloatCase{1e-7f, 0.0f}, FloatCase{3e38f, 3e38f}),
                         [](const auto& p) { return test::caseName(p.param.saved); });

TEST_F(LumoUserDataTest, BoolsRoundTripAndAreWrittenTwiceAroundThreeLetters) {
    for (bool value : {true, false}) {
        LumoUserData::SaveBoolData("b", value);
        // The default is the opposite value, so a load that missed the entry would fail.
        EXPECT_EQ(LumoUserData::LoadBoolData("b", !value), value);

        std::string word = value ? "true" : "false";
        std::string plain = LumoUserData::_DecryptString(LumoUserData::_EncryptBool(value));
        // 4 + 3 + 4 = 11 bytes for true and 5 + 3 + 5 = 13 for false. The three letters in the
        // middle are drawn from the same 41 as the separators.
        ASSERT_EQ(plain.size(), 2 * word.size() + 3);
        EXPECT_EQ(plain.substr(0, word.size()), word);
        EXPECT_EQ(plain.substr(word.size() + 3), word);
        for (char c : plain.substr(word.size(), 3)) EXPECT_NE(valueSeparators().find(c), std::string::npos);
    }
}

// Only the beginning is compared, with upper and lower case distinct. The letters and the second
// word that a save adds are not checked when reading.
TEST_F(LumoUserDataTest, ABoolIsTrueExactlyWhenItsTextBeginsWithTrue) {
    const std::pair<const char*, bool> cases[] = {
        {"true", true},  {"trueXYZtrue", true}, {"truer", true},  {"", false},
        {"True", false}, {" true", false},      {"false", false}, {"tru", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LumoUserData::_DecryptBool(LumoUserData::_EncryptString(text, false)), expected) << text;
    }
}

TEST_F(LumoUserDataTest, StoredTextOutsideTheFormatReadsAsTheUnscramblerMakesIt) {
    // A number n at place i reads as n ^ key[i], so 0 gives the key byte itself. "abc" is three
    // empty numbers and reads as the first three key bytes. "--5" is no valid number and counts as
    // 0. The 12 in "7a12" has no letter after it and is lost. The very long number saturates, and
    // its lowest byte is 0xff.
    const std::string& key = LumoUserData::_raw;
    struct Case {
        const char* stored;
        std::string read;
    };
    // Each non-digit ends a number; an empty number is 0; trailing digits are dropped.
    const Case cases[] = {
        {"abc", key.substr(0, 3)},
        {"--5a", key.substr(0, 1)},
        {"7a12", std::string(1, static_cast<char>(7 ^ key[0]))},
        {"", ""},
        {"99999999999999999999999a", std::string(1, static_cast<char>(0xff ^ static_cast<uint8_t>(key[0])))},
    };
    for (const Case& c : cases) EXPECT_EQ(LumoUserData::_DecryptString(c.stored), c.read) << c.stored;
}

TEST_F(LumoUserDataTest, NumbersBeyondTheirTypeReadBackDefined) {
    // Saturated, this is 0x7fffffffffffffff with a 64-bit long. Its low 32 bits are all ones,
    // which is -1 as an int.
    LumoUserData::SaveStringData("n", "99999999999999999999");
    LumoUserData::SaveStringData("f", "1e300");
    LumoUserData::SaveStringData("g", "-1e300");
    // As glibc's atoi: saturated to the long range, then cut to int.
    EXPECT_EQ(LumoUserData::LoadIntData("n", 0), -1);
    // Values beyond the float range, which ends near 3.4e38, become infinite and keep their sign.
    EXPECT_EQ(LumoUserData::LoadFloatData("f", 0), INFINITY);
    EXPECT_EQ(LumoUserData::LoadFloatData("g", 0), -INFINITY);
}

TEST_F(LumoUserDataTest, TextsLongerThanTheKeyOrWithAZeroByteStoreNothing) {
    const std::string longest(122, 'v');
    const std::string tooLong(123, 'v');
    const std::string withZero("a\0b", 3);
    // The limits hold for names as well as values, since both are scrambled with the key, and for
    // loads as well as saves. The lambdas refer to the local texts and must run before this case
    // returns.
    const std::function<void()> saves[] = {
        [&] { LumoUserData::SaveStringData("k", tooLong); }, [&] { LumoUserData::SaveStringData(tooLong, "v"); },
        [&] { LumoUserData::SaveIntData(tooLong, 1); },      [&] { LumoUserData::SaveStringData("k", withZero); },
        [&] { LumoUserData::SaveBoolData(withZero, true); }, [&] { LumoUserData::LoadIntData(tooLong, 1); },
    };
    for (const auto& save : saves) EXPECT_THROW(save(), std::out_of_range);
    EXPECT_TRUE(storedEntries().empty());

    EXPECT_NO_THROW(LumoUserData::SaveStringData(longest, longest));
    EXPECT_EQ(LumoUserData::LoadStringData(longest, ""), longest);
}

TEST_F(LumoUserDataTest, AStoredTextWithMoreNumbersThanKeyBytesIsAnError) {
    // The entry is written straight into the store under its scrambled name, because a save would
    // refuse a text this long.
    std::string name = LumoUserData::_EncryptString("k", true);
    std::string stored;
    for (int i = 0; i < 123; ++i) stored += "1a";
    UserDefault::getInstance().setStringForKey(name, stored);
    EXPECT_THROW(LumoUserData::LoadStringData("k", ""), std::out_of_range);
    // Drops the last "1a", leaving 122 numbers, exactly one for each key byte.
    stored.resize(stored.size() - 2);
    UserDefault::getInstance().setStringForKey(name, stored);
    EXPECT_EQ(LumoUserData::LoadStringData("k", "").size(), 122u);
}

// Older data kept the value in plain form under the plain key.
struct TakeOverCase {
    const char* label;
    std::function<void()> writePlain;
    // Called twice when a copy is expected: first with the plain entry present, then with the
    // scrambled copy alone.
    std::function<bool()> loadsExpected;
    // Whether the load adds a scrambled entry beside the plain one.
    bool copied;
};

class TakeOver : public LumoUserDataTest, public testing::WithParamInterface<TakeOverCase> {};

TEST_P(TakeOver, PlainEntriesDifferentFromTheDefaultAreCopied) {
    const TakeOverCase& c = GetParam();
    c.writePlain();
    eng::StoreEntries before = storedEntries();
    EXPECT_TRUE(c.loadsExpected());
    eng::StoreEntries after = storedEntries();

    for (const auto& entry : before) EXPECT_EQ(after[entry.first], entry.second) << "plain entries stay";
    EXPECT_EQ(after.size(), before.size() + (c.copied ? 1 : 0));
    if (c.copied) {
        // The cases that expect a copy write exactly one plain entry, so the first entry of the
        // earlier state is the one to delete.
        UserDefault::getInstance().deleteValueForKey(before.begin()->first);
        EXPECT_TRUE(c.loadsExpected()) << "the scrambled copy alone gives the value";
    }
}

// The lambdas below call this while a case runs, not when the cases are registered, so they write
// to the store as the fixture has prepared it.
UserDefault& plainStore() { return UserDefault::getInstance(); }

INSTANTIATE_TEST_SUITE_P(
    Types, TakeOver,
    testing::Values(
        TakeOverCase{"PlainFalseFlag", [] { plainStore().setBoolForKey("assetLoaded", false); },
                     [] { return LumoUserData::LoadBoolData("assetLoaded", true) == false; }, true},
        TakeOverCase{"NoFlag", [] {}, [] { return LumoUserData::LoadBoolData("assetLoaded", true); }, false},
        TakeOverCase{"PlainInt", [] { plainStore().setIntegerForKey("UserXP", 7); },
                     [] { return LumoUserData::LoadIntData("UserXP", 0) == 7; }, true},
        TakeOverCase{"PlainIntEqualToDefault", [] { plainStore().setIntegerForKey("UserXP", 0); },
                     [] { return LumoUserData::LoadIntData("UserXP", 0) == 0; }, false},
        TakeOverCase{"PlainFloat", [] { plainStore().setFloatForKey("vol", 0.25f); },
                     [] { return LumoUserData::LoadFloatData("vol", 1.0f) == 0.25f; }, true},
        TakeOverCase{"PlainText", [] { plainStore().setStringForKey("resourcespath", "/old/Resources/"); },
                     [] { return LumoUserData::LoadStringData("resourcespath", "") == "/old/Resources/"; }, true},
        TakeOverCase{"NoText", [] {}, [] { return LumoUserData::LoadStringData("resourcespath", "").empty(); }, false}),
    test::NamedBy<&TakeOverCase::label>());

// Unlike LumoUserDataTest it does not call init(), so a case starts without a key.
class BeforeInit : public test::ServicesTest {};

TEST_F(BeforeInit, FirstUseWarnsThrowsAndSetsTheKey) {
    const std::function<void()> uses[] = {
        [] { LumoUserData::SaveIntData("UserXP", 5); },
        [] { LumoUserData::LoadStringData("resourcespath", ""); },
    };
    for (const auto& use : uses) {
        // A failed use leaves the fallback key set, so without the restart the second use would
        // succeed instead of throwing.
        restart();
        eng::Log::clear();
        try {
            use();
            ADD_FAILURE() << "no error before init";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Belum di init");
        }
        EXPECT_EQ(eng::Log::lines(), std::vector<std::string>{"WARNING : Key Belum di set di awal"});
        EXPECT_TRUE(storedEntries().empty());
        EXPECT_EQ(LumoUserData::_raw, config::fallbackKey());
    }
    // No init() here: the failed use before it has already set the key, and the same call now goes
    // through.
    LumoUserData::SaveIntData("UserXP", 5);
    EXPECT_EQ(LumoUserData::LoadIntData("UserXP", 0), 5);
}

// A key must be longer than four bytes to count as set. Five are enough here because the name "a"
// and the value "1" take one byte each.
TEST_F(BeforeInit, AKeyOfFourBytesCountsAsUnset) {
    LumoUserData::_raw = "abcd";
    EXPECT_THROW(LumoUserData::SaveIntData("a", 1), std::invalid_argument);
    LumoUserData::_raw = "abcde";
    EXPECT_NO_THROW(LumoUserData::SaveIntData("a", 1));
}

}  // namespace
