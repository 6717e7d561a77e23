#pragma once
// Headless a link is never opened outside the app, and counts as opened: the app goes on as
// it would once the system browser had taken it.
#include "engine/platform/SystemBrowserBackend.h"

namespace eng {

class HeadlessSystemBrowser final : public SystemBrowserBackend {
public:
    bool open(const std::string&) override { return true; }
};

}  // namespace eng
