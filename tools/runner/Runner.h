#pragma once
// Starts the app through the platform's start-up path and drives its frame loop:
// virtual time as fast as possible (headless, the run bounded) or paced at the frame rate
// (in a window with real sound; headless and recorded when there is no display or nothing
// bounds the run), with timed input and screenshots from a script.
#include <memory>
#include <vector>

#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "tools/runner/Monkey.h"
#include "tools/runner/Options.h"
#include "tools/runner/Script.h"

namespace runner {

class Runner {
public:
    // The process exit codes of a run.
    static constexpr int kLockedUp = 3;
    static constexpr int kShotNotWritten = 4;

    Runner(Options options, std::vector<ScriptEvent> script);
    // Input from a monkey besides the script; the run ends when it has sent all its events.
    void driveBy(Monkey* monkey) { _monkey = monkey; }
    // The process exit code: 0; kLockedUp when the monkey found the app locked up (the run
    // stops there); kShotNotWritten when a screenshot could not be written (the run goes on).
    int run();
    double time() const { return _time; }

private:
    void launch();
    // True when the event began a touch that the screen took.
    bool apply(const ScriptEvent& event);
    // The window unless --headless or there is no display; an offscreen canvas for screenshots
    // without one. Installs the platform's backends: the window's, or the canvas's, or headless.
    void openDisplay();
    void shoot(const std::string& file);

    Options _options;
    std::vector<ScriptEvent> _script;
    double _time = 0;
    Monkey* _monkey = nullptr;
    bool _shotNotWritten = false;
    std::unique_ptr<eng::SdlWindow> _window;
    std::unique_ptr<eng::OffscreenCanvas> _canvas;
};

}  // namespace runner
