#pragma once
// An application object, so that pages handed to the system browser are recorded
// (eng::Application::openedUrls) rather than refused for want of one.
#include "engine/platform/Application.h"

namespace test {

class BrowserApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace test
