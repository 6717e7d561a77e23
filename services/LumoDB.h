#pragma once
// A learner's progress records, each one int in the scrambled settings store. The texts
// and limits are the stored format's: minutes and seconds of a play length are kept
// apart and never carried, so "00:00:118" is a valid length. Counters without a limit
// stop at the int range instead of wrapping.
#include <ctime>
#include <functional>
#include <string>

class LumoDB {
public:
    LumoDB() = delete;

    static constexpr int kMaxTrophies = 10;
    static constexpr int kMaxUsing = 999;

    static int getTrophyTagModule(int module);
    static void setTrophyTagModule(int module);

    static int getUserXP();
    static void incrementUserXP(int amount);

    // Today's date in local time, stored once per module; "-" until then, else "dd-mm-yyyy".
    static void setStartModule(int module);
    static std::string getStartModule(int module);

    // Adds a play length as hours, minutes and seconds; "hh:mm:ss" with at least two digits each.
    static void setLengthModule(int module, int seconds);
    static std::string getLengthModule(int module);

    static void setUsedModule(int module);
    // "<count> X"
    static std::string getUsedModule(int module);

    // True when the score beat the stored one and was stored.
    static bool setHighScoresModule(int module, int score);
    static int getHighScores(int module);
    static std::string getHighScoresModule(int module);

    static void incrementUsing(const std::string& key);
    static int getUsing(const std::string& key);

    static int getMapState(int map);
    static void setMapState(int map, int value);
    static int getMapStar(int map);
    static void setMapStar(int map, int value);

    // The clock the start dates read; tests set a fixed day.
    static std::function<std::time_t()> now;
};
