#pragma once
// Starts the app through the platform's start-up path and drives its frame loop:
// virtual time as fast as possible (headless) or paced at the frame rate, with timed
// input from a script.
#include <vector>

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

    Options _options;
    std::vector<ScriptEvent> _script;
    double _time = 0;
};

}  // namespace runner
