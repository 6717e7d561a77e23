#pragma once
// The system browser of a desktop: a link is handed to xdg-open, found on PATH and started
// with the link as its one argument (no shell ever reads it), its output on standard error
// (standard output is the trace). It is never waited for: reap() collects the ones that
// have ended, and those still running when it goes are left to the desktop.
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/SystemBrowserBackend.h"

namespace eng {

class DesktopBrowser final : public SystemBrowserBackend {
public:
    // False, and logged, when xdg-open is not there or cannot start.
    bool open(const std::string& url) override;
    // Without waiting; an xdg-open that failed to open its link is logged.
    void reap();
    // The started xdg-opens not yet collected.
    size_t running() const { return _children.size(); }

private:
    struct Child {
        pid_t pid;
        std::string url;
    };
    std::vector<Child> _children;
};

}  // namespace eng
