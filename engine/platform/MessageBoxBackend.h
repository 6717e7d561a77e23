#pragma once
// Shows a native message box and returns at once, without waiting for it to close.
#include <string>

namespace eng {

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    virtual void show(const std::string& message, const std::string& title) = 0;
};

}  // namespace eng
