#pragma once
// Starts the app through the platform's start-up path and drives its frame loop:
// virtual time as fast as possible (headless) or paced at the frame rate in a window with
// real sound (headless and recorded when there is no display), with timed input and
// screenshots from a script.
#include <memory>
#include <vector>

#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/SdlWindow.h"

#include "tools/runner/Options.h"
#include "tools/runner/Script.h"

namespace runner {

class Runner {
public:
    Runner(Options options, std::vector<ScriptEvent> script);
    // The process exit code.
    int run();
    double time() const { return _time; }

private:
    void launch();
    void apply(const ScriptEvent& event);
    // The window unless --headless or there is no display; an offscreen canvas for screenshots without one.
    void openDisplay();
    void shoot(const std::string& file);

    Options _options;
    std::vector<ScriptEvent> _script;
    double _time = 0;
    std::unique_ptr<eng::SdlWindow> _window;
    std::unique_ptr<eng::OffscreenCanvas> _canvas;
};

}  // namespace runner
