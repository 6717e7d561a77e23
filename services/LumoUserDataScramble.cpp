/*
 * Turns texts into rows of numbers parted by letters, and back. Ints, floats and bools are first
 * written as plain text, then take the same path as strings. Both directions fetch key bytes
 * through keyByte, which throws past the end of _raw, so the key must be set first and its length
 * limits the text.
 */
#include <cstdint>
#include <random>
#include <stdexcept>

#include "config/Config.h"
#include "engine/base/Random.h"
#include "services/LumoUserData.h"
#include "services/LumoUserDataText.h"

using namespace lumo_user_data;

const std::string LumoUserData::_alphabets{config::kSeparatorAlphabet};

namespace {

char randomSeparator() {
    // Both ends of the range are included, hence the minus one; _alphabets must hold at least
    // kValueSeparatorCount letters.
    std::uniform_int_distribution<std::size_t> pick(0, config::kValueSeparatorCount - 1);
    return LumoUserData::_alphabets[pick(eng::randomEngine())];
}

// A character that fails this test ends a number, so no separator may be a digit or a minus sign.
bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-'; }

uint8_t keyByte(std::size_t position, const char* whatFor) {
    if (position >= LumoUserData::_raw.size()) throw std::out_of_range(whatFor);
    return static_cast<uint8_t>(LumoUserData::_raw[position]);
}

}  // namespace

std::string LumoUserData::_EncryptString(const std::string& text, bool fixedSep) {
    if (text.find('\0') != std::string::npos) throw std::out_of_range("text to scramble holds a zero byte");
    std::string out;
    // The longest piece is "-128" and its letter, five characters.
    out.reserve(text.size() * 5);
    for (std::size_t i = 0; i < text.size(); ++i) {
        uint8_t mixed = static_cast<uint8_t>(text[i]) ^ keyByte(i, "text to scramble is longer than the key");
        // Text byte 195 with key byte 32 mixes to 227, which is written as -29.
        out += std::to_string(static_cast<int8_t>(mixed));
        out += fixedSep ? config::kFixedSeparator : randomSeparator();
    }
    return out;
}

std::string LumoUserData::_DecryptString(const std::string& text) {
    std::string out;
    std::string number;
    for (char c : text) {
        if (isNumberChar(c)) {
            number += c;
            continue;
        }
        // Each number adds one byte to out, so its size is also the key position.
        uint8_t key = keyByte(out.size(), "scrambled text holds more numbers than the key has bytes");
        // The cast brings -29 back to 227, and 227 XOR 32 is 195. Two separators in a row parse as
        // 0 and give the key byte itself; digits after the last separator are dropped.
        out += static_cast<char>(static_cast<uint8_t>(parseInt(number)) ^ key);
        number.clear();
    }
    return out;
}

std::string LumoUserData::_EncryptInt(int value) { return _EncryptString(intText(value), false); }

std::string LumoUserData::_EncryptFloat(float value) { return _EncryptString(floatText(value), false); }

// The value is written twice around three random letters, so "true" and "false"
// do not always scramble to the same few lengths and numbers.
std::string LumoUserData::_EncryptBool(bool value) {
    // The finished text has 11 characters for true and 13 for false, and the key must be at least
    // that long.
    std::string plain = boolText(value);
    for (int i = 0; i < 3; ++i) plain += randomSeparator();
    plain += boolText(value);
    return _EncryptString(plain, false);
}

int LumoUserData::_DecryptInt(const std::string& text) { return parseInt(_DecryptString(text)); }

float LumoUserData::_DecryptFloat(const std::string& text) { return parseFloat(_DecryptString(text)); }

// Only the start of the text counts, so the random letters and the second copy are ignored.
bool LumoUserData::_DecryptBool(const std::string& text) { return parseBool(_DecryptString(text)); }
