#pragma once
// The monkey over the whole app: each launch of the app in a child process of its own,
// as the device starts it, on the same data folder, until the monkey has sent all its
// events. A launch that ends itself (the exit screen) is followed by the next one.
#include <functional>
#include <string>
#include <vector>

#include "tools/runner/Monkey.h"
#include "tools/runner/Options.h"

namespace runner {

// One launch: sets up the app's folders and runs it driven by the monkey; the exit code.
using Launch = std::function<int(const Options& options, Monkey& monkey)>;

// True in a sanitizer build: each launch is checked for leaks before it ends.
bool leaksChecked();

// The screens of the app's map of destinations, by the names the summary counts.
extern const std::vector<std::string> kScreensOfTheMap;

// Prints a summary line; 0 when every launch ended well, 1 on a crash or a sanitizer
// report (a child that died or failed), a leak of a launch, or with
// Options::expectEveryScreen a screen of the map never visited; Runner::kLockedUp on a
// lock-up.
int runMonkey(const Options& options, const Launch& launch);

}  // namespace runner
