#pragma once
// The runner as its command line starts it: the options and the script read (bad input: a
// message and exit code 2), the folders checked, what the run will be like said on standard
// error, then the run, or the monkey's runs. Standard output is the trace (--trace), standard
// error the desktop's system log (RunOutput.h); the monkey's runs keep it for its findings.
#include <string>
#include <vector>

#include "tools/runner/Options.h"

namespace runner {

// The process exit code.
int runCommandLine(const std::vector<std::string>& args);

// The lines said before a run starts: an asset folder with no book in it (no gfx/ folder)
// and how to get the stand-in book; a headless run in real time. None for the monkey, whose
// runs keep standard error for its findings.
std::vector<std::string> startNotices(const Options& options);

}  // namespace runner
