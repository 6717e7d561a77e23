#pragma once
// The analytics layer: each operation sends one event to the Java analytics wrapper.
#include <string>

class LumoAnalytics {
public:
    LumoAnalytics() = delete;

    static void logScreen(const char* name);
    static void logAction(const char* action, const char* label);
    static void logEvent(std::string name);
    static void addEvent(std::string key, std::string value);
    static void addEvent(std::string key, int value);
};
