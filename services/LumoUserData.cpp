/*
 * Keeps typed values in the settings store under scrambled names. The public methods pass through
 * two templates: save scrambles and writes, load reads back with the help of an entry struct for
 * the type. load looks for a scrambled entry first, then for a plain one, which it hands to the
 * type's own save method. Both templates check the key before they scramble anything.
 */
#include "services/LumoUserData.h"

#include "engine/platform/UserDefault.h"
#include "services/LumoUserDataText.h"

using namespace lumo_user_data;

namespace {

eng::UserDefault& store() { return eng::UserDefault::getInstance(); }

// Both texts are scrambled before anything is written, so a failing one stores nothing.
template <typename ScrambleValue>
void save(const std::string& key, ScrambleValue scrambleValue) {
    LumoUserData::_checkSuperKey();
    std::string name = LumoUserData::_EncryptString(key, true);
    // Passed as a callable so that the value is scrambled after the key check; a finished text
    // would have been scrambled by the caller before it.
    std::string value = scrambleValue();
    store().setStringForKey(name, value);
}

// What each type needs for a load: its plain default text, the scrambled read-back,
// the plain entry of older data and the save that takes it over.
struct IntEntry {
    static std::string text(int v) { return intText(v); }
    static int unscramble(const std::string& s) { return LumoUserData::_DecryptInt(s); }
    static int plain(const std::string& key, int d) { return store().getIntegerForKey(key, d); }
    static void save(const std::string& key, int v) { LumoUserData::SaveIntData(key, v); }
};

struct FloatEntry {
    static std::string text(float v) { return floatText(v); }
    static float unscramble(const std::string& s) { return LumoUserData::_DecryptFloat(s); }
    static float plain(const std::string& key, float d) { return store().getFloatForKey(key, d); }
    static void save(const std::string& key, float v) { LumoUserData::SaveFloatData(key, v); }
};

struct BoolEntry {
    static std::string text(bool v) { return boolText(v); }
    static bool unscramble(const std::string& s) { return LumoUserData::_DecryptBool(s); }
    static bool plain(const std::string& key, bool d) { return store().getBoolForKey(key, d); }
    static void save(const std::string& key, bool v) { LumoUserData::SaveBoolData(key, v); }
};

struct StringEntry {
    static std::string text(const std::string& v) { return v; }
    static std::string unscramble(const std::string& s) { return LumoUserData::_DecryptString(s); }
    static std::string plain(const std::string& key, const std::string& d) { return store().getStringForKey(key, d); }
    static void save(const std::string& key, const std::string& v) { LumoUserData::SaveStringData(key, v); }
};

// The default doubles as the sign that nothing was found. For an int default of 7 the store is
// asked for a string with "7" as its fallback: getting "7" back means there is no scrambled entry,
// since a scrambled number ends in a separator letter.
template <typename Entry, typename Value>
Value load(const std::string& key, const Value& defaultValue) {
    LumoUserData::_checkSuperKey();
    const std::string defaultText = Entry::text(defaultValue);
    std::string stored = store().getStringForKey(LumoUserData::_EncryptString(key, true), defaultText);
    if (stored != defaultText) return Entry::unscramble(stored);
    // Also reached when a saved empty string meets an empty default, as both texts are then empty.
    Value plain = Entry::plain(key, defaultValue);
    // A plain entry equal to the default cannot be told from a missing one, so it is not copied.
    // Copying leaves the plain entry in the store, but later loads find the scrambled one first.
    if (plain != defaultValue) Entry::save(key, plain);
    return plain;
}

}  // namespace

void LumoUserData::SaveStringData(const std::string& key, const std::string& value) {
    save(key, [&] { return _EncryptString(value, false); });
}

void LumoUserData::SaveIntData(const std::string& key, int value) {
    save(key, [&] { return _EncryptInt(value); });
}

void LumoUserData::SaveBoolData(const std::string& key, bool value) {
    save(key, [&] { return _EncryptBool(value); });
}

void LumoUserData::SaveFloatData(const std::string& key, float value) {
    save(key, [&] { return _EncryptFloat(value); });
}

std::string LumoUserData::LoadStringData(const std::string& key, const std::string& defaultValue) {
    return load<StringEntry>(key, defaultValue);
}

int LumoUserData::LoadIntData(const std::string& key, int defaultValue) { return load<IntEntry>(key, defaultValue); }

bool LumoUserData::LoadBoolData(const std::string& key, bool defaultValue) {
    return load<BoolEntry>(key, defaultValue);
}

float LumoUserData::LoadFloatData(const std::string& key, float defaultValue) {
    return load<FloatEntry>(key, defaultValue);
}
