/*
 * Checks the encoding of stored settings: any keys and values come back exactly, and damaged bytes
 * are refused as a whole instead of giving partial entries. The tests encode a set of difficult
 * entries, then cut, change or extend the bytes.
 */
#include "engine/platform/StoreFormat.h"

#include <gtest/gtest.h>

namespace {

using eng::decodeStore;
using eng::encodeStore;
using eng::StoreEntries;

// The explicit lengths 7 and 9 keep the zero bytes inside the key and value.
StoreEntries awkwardEntries() {
    return {
        {"", "empty key"},
        {"EFFECT", "true"},
        {"end 1 00000000", "looks like the end line"},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"multi\nline", "a=b\nc=d\n"},
        {"12 34", "\xff\xfe binary"},
        {"empty value", ""},
    };
}

TEST(StoreFormatTest, AnyBytesRoundTrip) {
    StoreEntries entries = awkwardEntries();
    auto decoded = decodeStore(encodeStore(entries));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, entries);
}

TEST(StoreFormatTest, EmptyStoreRoundTrips) {
    auto decoded = decodeStore(encodeStore({}));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(decoded->empty());
}

TEST(StoreFormatTest, EveryTruncationIsDetected) {
    std::string bytes = encodeStore(awkwardEntries());
    // Starts at 0, so no bytes at all are also refused and differ from an encoded empty store.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(decodeStore(std::string_view(bytes).substr(0, length))) << "cut at " << length;
}

TEST(StoreFormatTest, EveryChangedByteIsDetected) {
    std::string bytes = encodeStore(awkwardEntries());
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        // XOR with a value other than zero always changes the byte, so no round tests undamaged
        // data.
        damaged[i] = static_cast<char>(damaged[i] ^ 0x21);
        EXPECT_FALSE(decodeStore(damaged)) << "byte " << i;
    }
}

TEST(StoreFormatTest, TrailingBytesAreDetected) { EXPECT_FALSE(decodeStore(encodeStore(awkwardEntries()) + "x")); }

TEST(StoreFormatTest, ProblemSaysWhy) {
    std::string problem;
    EXPECT_FALSE(decodeStore("<plist>garbage</plist>", &problem));
    EXPECT_FALSE(problem.empty());
}

}  // namespace
