#pragma once
// The runner's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace runner {

struct Options {
    std::string assets;  // empty: no assets at all
    std::string data;    // empty: the engine's default writable folder
    eng::Size frame{1024, 768};
    bool headless = false;
    std::optional<double> seconds;
    // Seeds the shared random engine, so that a run with random draws can be repeated.
    std::optional<uint32_t> seed;
    std::string script;
    bool trace = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace runner
