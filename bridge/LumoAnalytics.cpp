/*
 * Passes each analytics call straight to the Java class kFirebase, keeping nothing between calls.
 */
#include "bridge/LumoAnalytics.h"

#include "bridge/JavaClasses.h"
#include "engine/platform/JniCall.h"

using eng::jni::callStatic;
using java_classes::kFirebase;

void LumoAnalytics::logScreen(const char* name) { callStatic<void>(kFirebase, "logScreen", name); }
void LumoAnalytics::logAction(const char* action, const char* label) {
    callStatic<void>(kFirebase, "logEvent", action, label);
}
// Uses the Java method logCustom, whereas logAction is the one that reaches logEvent. The string
// is taken by value and moved onwards.
void LumoAnalytics::logEvent(std::string name) { callStatic<void>(kFirebase, "logCustom", std::move(name)); }
void LumoAnalytics::addEvent(std::string key, std::string value) {
    callStatic<void>(kFirebase, "addToBundle", std::move(key), std::move(value));
}
// The overload keeps the value an int on its way to addToBundle.
void LumoAnalytics::addEvent(std::string key, int value) {
    callStatic<void>(kFirebase, "addToBundle", std::move(key), value);
}
