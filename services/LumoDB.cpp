/*
 * Keeps a player's progress as integers in LumoUserData: trophies, experience, start dates, time
 * spent, use counts, high scores and map states. Each function builds its key from a fixed pattern
 * and a number, or takes a plain name, and reads or writes the store directly, so nothing is
 * cached here. A value that was never written reads as 0, and the functions treat that as "not set
 * yet". The getters that return strings format the stored numbers for display.
 */
#include "services/LumoDB.h"

#include <climits>
#include <cstdio>

#include "services/LumoUserData.h"

// The clock is a replaceable function, so the start date can be set from a chosen time.
std::function<std::time_t()> LumoDB::now = [] { return std::time(nullptr); };

namespace {

// The format must hold exactly one %d. Text beyond 63 characters would be cut off, so patterns
// have to stay short enough for keys to remain distinct.
std::string key(const char* format, int n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

int load(const std::string& name) { return LumoUserData::LoadIntData(name, 0); }
void save(const std::string& name, int value) { LumoUserData::SaveIntData(name, value); }

// Adds in long long, where two ints cannot overflow, and then clamps: INT_MAX plus 5 stays INT_MAX
// instead of wrapping to a negative total.
int saturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

void add(const std::string& name, int amount) { save(name, saturatingAdd(load(name), amount)); }

// Below ten a "0" goes in front; larger values keep all their digits.
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

struct Date {
    std::string day, month, year;
};

Date startKeys(int module) { return {key("start_d%d", module), key("start_m%d", module), key("start_y%d", module)}; }

struct Length {
    std::string hours, minutes, seconds;
};

Length lengthKeys(int module) {
    return {key("length_h%d", module), key("length_m%d", module), key("length_s%d", module)};
}

}  // namespace

int LumoDB::getTrophyTagModule(int module) { return load(key("trophyTag%d", module)); }

void LumoDB::setTrophyTagModule(int module) {
    const std::string name = key("trophyTag%d", module);
    const int count = load(name);
    // A stored count at or above the limit is written back as the limit itself.
    save(name, count < kMaxTrophies ? count + 1 : kMaxTrophies);
}

int LumoDB::getUserXP() { return load("UserXP"); }
void LumoDB::incrementUserXP(int amount) { add("UserXP", amount); }

void LumoDB::setStartModule(int module) {
    const Date keys = startKeys(module);
    // Only the first start is kept: once any part of the date is non-zero, later calls change
    // nothing.
    if (load(keys.day) != 0 || load(keys.month) != 0 || load(keys.year) != 0) return;
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    save(keys.day, local.tm_mday);
    // The tm structure counts months from 0 and years from 1900, so 5 March 2024 arrives as 5, 2,
    // 124 and is saved as 5, 3, 2024, which getStartModule shows as "05-03-2024".
    save(keys.month, local.tm_mon + 1);
    save(keys.year, local.tm_year + 1900);
}

std::string LumoDB::getStartModule(int module) {
    const Date keys = startKeys(module);
    const int day = load(keys.day), month = load(keys.month), year = load(keys.year);
    if (day == 0 && month == 0 && year == 0) return "-";
    return twoDigits(day) + "-" + twoDigits(month) + "-" + std::to_string(year);
}

// Adds a stretch of play to the stored totals rather than replacing them. 3725 seconds split into
// 62 minutes and 5 seconds, then into 1 hour, 2 minutes and 5 seconds.
void LumoDB::setLengthModule(int module, int seconds) {
    const Length keys = lengthKeys(module);
    int minutes = seconds / 60;
    const int rest = seconds % 60;
    int hours = 0;
    // Exactly sixty minutes stay sixty minutes: that is how lengths have always been stored.
    if (minutes > 60) {
        hours = minutes / 60;
        minutes %= 60;
    }
    add(keys.hours, hours);
    add(keys.minutes, minutes);
    add(keys.seconds, rest);
}

std::string LumoDB::getLengthModule(int module) {
    const Length keys = lengthKeys(module);
    return twoDigits(load(keys.hours)) + ":" + twoDigits(load(keys.minutes)) + ":" + twoDigits(load(keys.seconds));
}

void LumoDB::setUsedModule(int module) { add(key("used%d", module), 1); }
std::string LumoDB::getUsedModule(int module) { return std::to_string(load(key("used%d", module))) + " X"; }

bool LumoDB::setHighScoresModule(int module, int score) {
    const std::string name = key("highscore%d", module);
    // Only a strictly higher score counts as a record. An unset score reads as 0, so a first score
    // of 0 is not saved and returns false.
    if (load(name) >= score) return false;
    save(name, score);
    return true;
}

int LumoDB::getHighScores(int module) { return load(key("highscore%d", module)); }
std::string LumoDB::getHighScoresModule(int module) { return std::to_string(getHighScores(module)); }

// The name is the storage key itself, with no prefix, so it must differ from keys used elsewhere
// here, such as "UserXP". The count stops at kMaxUsing.
void LumoDB::incrementUsing(const std::string& name) {
    const int next = saturatingAdd(load(name), 1);
    save(name, next > kMaxUsing ? kMaxUsing : next);
}

int LumoDB::getUsing(const std::string& name) { return load(name); }

int LumoDB::getMapState(int map) { return load(key("MAP_%d_", map)); }
void LumoDB::setMapState(int map, int value) { save(key("MAP_%d_", map), value); }
int LumoDB::getMapStar(int map) { return load(key("MAPSTAR_%d_", map)); }
void LumoDB::setMapStar(int map, int value) { save(key("MAPSTAR_%d_", map), value); }
