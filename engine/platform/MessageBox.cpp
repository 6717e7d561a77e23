/*
 * Passes each message to the backend installed at that moment, then traces it. One backend slot is
 * shared by all threads behind a mutex.
 */
#include "engine/platform/MessageBox.h"

#include <mutex>
#include <string>

#include "engine/backends/headless/RecordingMessageBox.h"
#include "engine/base/Trace.h"

namespace eng {
namespace {

struct Boxes {
    std::mutex mutex;
    std::shared_ptr<MessageBoxBackend> backend = std::make_shared<RecordingMessageBox>();
};

Boxes& boxes() {
    static Boxes b;
    return b;
}

}  // namespace

void MessageBox(const std::string& message, const std::string& title) {
    // The getter returns its own shared_ptr and drops the lock, so show runs unlocked and its
    // backend stays alive even if another thread replaces it meanwhile.
    getMessageBoxBackend()->show(message, title);
    Trace::emit("message_box", {{"title", title}, {"message", message}});
}

void MessageBox(const char* message, const char* title) {
    MessageBox(std::string(message ? message : ""), std::string(title ? title : ""));
}

void setMessageBoxBackend(std::shared_ptr<MessageBoxBackend> backend) {
    if (!backend) backend = std::make_shared<RecordingMessageBox>();
    std::lock_guard<std::mutex> lock(boxes().mutex);
    boxes().backend = std::move(backend);
}

std::shared_ptr<MessageBoxBackend> getMessageBoxBackend() {
    std::lock_guard<std::mutex> lock(boxes().mutex);
    return boxes().backend;
}

}  // namespace eng
