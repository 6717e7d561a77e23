#pragma once
// The headless message box: shows nothing and keeps every box asked for.
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/MessageBoxBackend.h"

namespace eng {

struct ShownMessage {
    std::string message;
    std::string title;
    bool operator==(const ShownMessage&) const = default;
};

class RecordingMessageBox : public MessageBoxBackend {
public:
    void show(const std::string& message, const std::string& title) override;
    // A copy: boxes may arrive from another thread while a test reads.
    std::vector<ShownMessage> shown() const;

private:
    mutable std::mutex _mutex;
    std::vector<ShownMessage> _shown;
};

}  // namespace eng
