/*
 * Sends analytics calls to two Java wrappers: functions ending in GA use kAnalytics, the others
 * kFirebase.
 */
#include "bridge/JavaBridge.h"
#include "bridge/JavaClasses.h"
#include "engine/platform/JniCall.h"

using eng::jni::callStatic;
namespace jc = java_classes;

void logScreen(const char* name) { callStatic<void>(jc::kFirebase, "logScreen", name); }
// An event is logged as a screen name.
void logEvent(const char* name) { callStatic<void>(jc::kFirebase, "logScreen", name); }
// The Java method logEvent is reached from here, with an action and a label, and not from the C
// function logEvent.
void logAction(const char* action, const char* label) { callStatic<void>(jc::kFirebase, "logEvent", action, label); }
void logScreenGA(const char* name) { callStatic<void>(jc::kAnalytics, "logScreen", name); }
void logEventGA(const char* action, const char* label) { callStatic<void>(jc::kAnalytics, "logEvent", action, label); }
