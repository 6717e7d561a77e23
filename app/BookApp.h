#pragma once
// The one application object: the engine calls these hooks to start the app, to send it
// to the background, to bring it back and when the screen changes size.
#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"

class BookApp : public eng::Application {
public:
    // Every screen is laid out in this space.
    static const eng::Size designSize;

    ~BookApp() override = default;
    // Screen, design space, settings store, sound and the screens' table set up; the
    // splash screen runs.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The design space of a screen started at the new size.
    void applicationScreenSizeChanged(int width, int height) override;
    void initGLContextAttrs() override;
};
