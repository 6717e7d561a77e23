#pragma once
// The runner's command line, read from one table of options that also gives --help its lines.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace runner {

struct Shot {
    double time = 0;
    std::string file;
};

struct Options {
    std::string assets;  // empty: the current folder
    std::string data;    // empty: the engine's default writable folder
    eng::Size frame{1024, 768};
    bool headless = false;
    std::optional<double> seconds;
    // Seeds the shared random engine, so that a run with random draws can be repeated.
    std::optional<uint32_t> seed;
    unsigned long monkey = 0;  // events of random input; 0: none
    // The monkey fails when a screen of the app's map went unvisited.
    bool expectEveryScreen = false;
    std::string script;
    bool trace = false;
    std::vector<Shot> shots;  // --shot T FILE, in command-line order
    bool help = false;

    // Paced by the wall clock: a window, or headless with neither --seconds nor --monkey to
    // end the run (virtual time as fast as possible would only spin).
    bool inRealTime() const { return !headless || (!seconds && monkey == 0); }
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult parseOptions(const std::vector<std::string>& args);
// The synopsis, one line for each option of the table, and the exit codes.
std::string usage();

}  // namespace runner
