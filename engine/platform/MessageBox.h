#pragma once
// The native message box: message first, title second; returns at once. Texts are shown
// exactly as given, zero bytes included; a null text shows as empty. Traced as
// "message_box" {title, message}. Java callbacks may call it from their own thread. It shows
// on the backend installed (installBackends).
#include <string>

namespace eng {

void MessageBox(const std::string& message, const std::string& title);
void MessageBox(const char* message, const char* title);

}  // namespace eng
