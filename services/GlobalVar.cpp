/*
 * Defines the values screens share and the helpers for language, labels and random numbers. The
 * language lives both in a static and in the user defaults, and the two accessors bring them into
 * line. Shuffling draws from std::rand, while getRandom and getRandomHuruf use the engine's
 * generator, so seeding one does not affect the other.
 */
#include "services/GlobalVar.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr const char* kLanguageKey = "USER_LANG";
constexpr int kMaxPaddedDigits = 6;

// Decimal digits of a value; a negative value counts as one.
int decimalDigits(int value) {
    // 9 gives 1; 10 passes the test once and gives 2.
    int digits = 1;
    for (int rest = value; rest >= 10; rest /= 10) ++digits;
    return digits;
}

// Two digits at least: 7 -> "07", 100 -> "100".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

eng::Vec2 GlobalVar::winSize;
eng::Vec2 GlobalVar::relativeSize;
int GlobalVar::language = 0;
int GlobalVar::resultsGame = 0;
int GlobalVar::resultsType = 0;
int GlobalVar::resultsStar = 0;
int GlobalVar::resultsScore = 0;

int GlobalVar::getLanguage() {
    // Until this or setLanguage has run, language is just its initial 0, whatever is stored.
    language = eng::UserDefault::getInstance().getIntegerForKey(kLanguageKey, 0);
    return language;
}

void GlobalVar::setLanguage(int value) {
    language = value;
    eng::UserDefault::getInstance().setIntegerForKey(kLanguageKey, value);
}

void GlobalVar::setLabelWithValue(eng::Label* label, int value, int digits) {
    if (!label || digits < 1 || digits > kMaxPaddedDigits) return;
    // 45 over 6 digits gets four zeros, "000045"; a value longer than digits gets none and is
    // shown whole.
    const int zeros = std::max(0, digits - decimalDigits(value));
    label->setString(std::string(static_cast<size_t>(zeros), '0') + std::to_string(value));
}

void GlobalVar::setLabelTimer(eng::Label* label, int seconds) {
    if (!label) return;
    // A count-down that overshoots shows zero rather than "0-1:0-5".
    seconds = std::max(0, seconds);
    // 125 seconds become "02:05".
    label->setString(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

void GlobalVar::shuffle(int* values, unsigned count) {
    if (!values || count < 2) return;
    for (unsigned i = 0; i + 1 < count; ++i) {
        // Scales r by division: with RAND_MAX 32767 and 4 values left the divisor is 8192, so r =
        // 32767 gives offset 3.
        const unsigned r = static_cast<unsigned>(std::rand());
        // Every j lies in [i, count - 1], also when count is past RAND_MAX.
        const unsigned j = i + r / (static_cast<unsigned>(RAND_MAX) / (count - i) + 1);
        std::swap(values[i], values[j]);
    }
}

int GlobalVar::getRandom(int a, int b) {
    // The distribution requires its lower bound first, hence the min and max.
    std::uniform_int_distribution<int> draw(std::min(a, b), std::max(a, b));
    return draw(eng::randomEngine());
}

std::string GlobalVar::getRandomHuruf(int a, int b) {
    constexpr int kLastLetter = 25;
    // Clamping keeps the result within 'A' to 'Z'; reversed bounds are left to getRandom.
    const int low = std::clamp(a, 0, kLastLetter);
    const int high = std::clamp(b, 0, kLastLetter);
    return std::string(1, static_cast<char>('A' + getRandom(low, high)));
}
