#pragma once
// The app object the platform drives: launch, background, foreground and resize hooks, the
// GL context attributes, opening a URL in the system browser and the app's version.
#include <string>
#include <vector>

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    // The one application object, or none.
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The screen has a new size in pixels (a window resized); the view already has it as its
    // frame. An app whose design space depends on the screen lays it out again here.
    virtual void applicationScreenSizeChanged(int width, int height) {}

    // Recorded and traced, then handed to the system browser installed (installBackends); the
    // answer is the browser's (headless, true).
    virtual bool openURL(const std::string& url);
    virtual std::string getVersion() const;

    static const std::vector<std::string>& openedUrls();
    static void clearOpenedUrls();
};

}  // namespace eng
