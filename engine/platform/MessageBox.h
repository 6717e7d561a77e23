#pragma once
// The native message box: message first, title second; returns at once. Texts are shown
// exactly as given, zero bytes included; a null text shows as empty. Traced as
// "message_box" {title, message}. Java callbacks may call it from their own thread.
#include <memory>
#include <string>

#include "engine/platform/MessageBoxBackend.h"

namespace eng {

void MessageBox(const std::string& message, const std::string& title);
void MessageBox(const char* message, const char* title);

// Null installs a fresh recording backend (the default).
void setMessageBoxBackend(std::shared_ptr<MessageBoxBackend> backend);
std::shared_ptr<MessageBoxBackend> getMessageBoxBackend();

}  // namespace eng
