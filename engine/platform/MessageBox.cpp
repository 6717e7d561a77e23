/*
 * Hands the texts to the installed backend first and emits the trace event once show() returns;
 * the pointer overload builds strings and takes the same route.
 */
#include "engine/platform/MessageBox.h"

#include <string>

#include "engine/base/Trace.h"
#include "engine/platform/Backends.h"
#include "engine/platform/MessageBoxBackend.h"

namespace eng {

void MessageBox(const std::string& message, const std::string& title) {
    installedBackends().messageBoxes->show(message, title);
    Trace::emit("message_box", {{"title", title}, {"message", message}});
}

void MessageBox(const char* message, const char* title) {
    MessageBox(std::string(message ? message : ""), std::string(title ? title : ""));
}

}  // namespace eng
