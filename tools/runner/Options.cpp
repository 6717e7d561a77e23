#include "tools/runner/Options.h"

#include <charconv>
#include <cmath>

namespace runner {
namespace {
bool parseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool parseFrame(const std::string& text, eng::Size& out) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    double w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384 || w != std::floor(w) || h != std::floor(h)) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}
}  // namespace

const char* usage() {
    return "usage: tiko [--assets DIR] [--data DIR] [--frame WxH] [--headless] [--seconds S]\n"
           "            [--script FILE] [--trace] [--shot T FILE]... [--seed N] [--monkey N]\n"
           "            [--expect-every-screen]\n"
           "  --seed N    seeds the shared random engine (0 .. 4294967295), so that a run that\n"
           "              draws at random (the parental gate's objects) can be repeated\n"
           "  --monkey N  N events of seeded random input (--seed) over the whole app, headless;\n"
           "              the app is started again whenever it ends itself; exit code 1 on a\n"
           "              crash, a sanitizer report or a leak, 3 on a screen locked up for 60 s\n"
           "  --expect-every-screen  with --monkey: exit code 1 when a screen of the app's\n"
           "              map was never visited\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--trace") {
            o.trace = true;
        } else if (arg == "--expect-every-screen") {
            o.expectEveryScreen = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--assets") {
            if (!value(o.assets)) return result;
        } else if (arg == "--data") {
            if (!value(o.data)) return result;
        } else if (arg == "--script") {
            if (!value(o.script)) return result;
        } else if (arg == "--frame") {
            if (!value(text)) return result;
            if (!parseFrame(text, o.frame)) {
                result.error = "--frame wants WIDTHxHEIGHT in pixels, got '" + text + "'";
                return result;
            }
        } else if (arg == "--shot") {
            Shot shot;
            if (!value(text) || !value(shot.file)) {
                result.error = "--shot wants a time and a file";
                return result;
            }
            if (!parseNumber(text, shot.time) || shot.time < 0) {
                result.error = "--shot wants a time in seconds, got '" + text + "'";
                return result;
            }
            o.shots.push_back(shot);
        } else if (arg == "--seconds") {
            if (!value(text)) return result;
            double s = 0;
            if (!parseNumber(text, s) || s < 0) {
                result.error = "--seconds wants a number of seconds, got '" + text + "'";
                return result;
            }
            o.seconds = s;
        } else if (arg == "--monkey") {
            if (!value(text)) return result;
            const char* end = text.data() + text.size();
            auto [p, ec] = std::from_chars(text.data(), end, o.monkey);
            if (ec != std::errc() || p != end || text.empty() || o.monkey == 0) {
                result.error = "--monkey wants a number of events, got '" + text + "'";
                return result;
            }
            o.headless = true;
        } else if (arg == "--seed") {
            if (!value(text)) return result;
            uint32_t seed = 0;
            const char* end = text.data() + text.size();
            auto [p, ec] = std::from_chars(text.data(), end, seed);
            if (ec != std::errc() || p != end || text.empty()) {
                result.error = "--seed wants a whole number from 0 to 4294967295, got '" + text + "'";
                return result;
            }
            o.seed = seed;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

}  // namespace runner
