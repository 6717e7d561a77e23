#pragma once
// Starts the app through the platform's start-up path and drives its frame loop:
// virtual time as fast as possible (headless) or paced at the frame rate, with timed
// input from a script.
#include <vector>

#include "tools/runner/Monkey.h"
#include "tools/runner/Options.h"
#include "tools/runner/Script.h"

namespace runner {

class Runner {
public:
    // The process exit code of a run.
    static constexpr int kLockedUp = 3;

    Runner(Options options, std::vector<ScriptEvent> script);
    // Input from a monkey besides the script; the run ends when it has sent all its events.
    void driveBy(Monkey* monkey) { _monkey = monkey; }
    // The process exit code: 0, or kLockedUp when the monkey found the app locked up.
    int run();
    double time() const { return _time; }

private:
    void launch();
    // True when the event began a touch that the screen took.
    bool apply(const ScriptEvent& event);

    Options _options;
    std::vector<ScriptEvent> _script;
    double _time = 0;
    Monkey* _monkey = nullptr;
};

}  // namespace runner
