/*
 * Forwards clearing and updating of notifications to the Java activity class, passing id, title
 * and message on in that order.
 */
#include "bridge/JavaBridge.h"
#include "bridge/JavaClasses.h"
#include "engine/platform/JniCall.h"

using eng::jni::callStatic;
namespace jc = java_classes;

void clearAllNotification() { callStatic<void>(jc::kNotificationActivity, "clearAllNotification"); }
void updateNotification(int id, const char* title, const char* message) {
    callStatic<void>(jc::kNotificationActivity, "updateNotification", id, title, message);
}
