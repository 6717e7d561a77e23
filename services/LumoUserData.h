#pragma once
// Typed values in the settings store with both the entry name and the value
// scrambled. Each byte of a plain text is XORed with the key byte at its position and
// written as a signed decimal number followed by one letter: a fixed letter for entry
// names (so a key always maps to one name), a random one for values.
//
// Errors that reach the caller:
// - std::invalid_argument "Belum di init" from any save or load before init(); the key
//   is set by then, so the next call works.
// - std::out_of_range when a text to scramble is longer than the key or holds a zero
//   byte, or a stored text holds more numbers than the key has bytes; nothing is stored.
#include <string>

class LumoUserData {
public:
    // The scrambling key; counts as set when longer than 4 bytes.
    static std::string _raw;
    // The separator letters (from the app's configuration).
    static const std::string _alphabets;

    static void init();
    // Key from the key files when they make a usable archive, else the fallback key.
    static void _setSuperKey();
    static void _setKey();
    static bool _checkSuperKey();

    static std::string _EncryptString(const std::string& text, bool fixedSep);
    static std::string _EncryptInt(int value);
    static std::string _EncryptFloat(float value);
    static std::string _EncryptBool(bool value);

    static std::string _DecryptString(const std::string& text);
    static int _DecryptInt(const std::string& text);
    static float _DecryptFloat(const std::string& text);
    static bool _DecryptBool(const std::string& text);

    static void SaveStringData(const std::string& key, const std::string& value);
    static void SaveIntData(const std::string& key, int value);
    static void SaveBoolData(const std::string& key, bool value);
    static void SaveFloatData(const std::string& key, float value);

    // A value found only as a plain entry of its own type (older data) is returned and
    // copied into the scrambled form, unless it equals the default.
    static std::string LoadStringData(const std::string& key, const std::string& defaultValue);
    static int LoadIntData(const std::string& key, int defaultValue);
    static bool LoadBoolData(const std::string& key, bool defaultValue);
    static float LoadFloatData(const std::string& key, float defaultValue);
};
