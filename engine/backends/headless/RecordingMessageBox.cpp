/*
 * Appends each message to a list under a mutex and returns copies of it made under the same mutex.
 */
#include "engine/backends/headless/RecordingMessageBox.h"

namespace eng {

void RecordingMessageBox::show(const std::string& message, const std::string& title) {
    std::lock_guard<std::mutex> lock(_mutex);
    _shown.push_back({message, title});
}

std::vector<ShownMessage> RecordingMessageBox::shown() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _shown;
}

}  // namespace eng
