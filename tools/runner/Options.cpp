/*
 * Turns the command line into an Options value and builds the help text from the same table of
 * rows. A row names the option, the words that follow it and a reader that checks and stores them,
 * so a new option needs a new row here. parseOptions walks the arguments from left to right, hands
 * a row's words to its reader and stops at the first error, which it puts in ParseResult::error.
 * usage() formats the same rows, so parsing and help cannot list different options.
 */
#include "tools/runner/Options.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/nodes/Texture2D.h"
#include "tools/runner/Numbers.h"

namespace runner {
namespace {

using Values = std::vector<std::string>;

// The frame's canvas is a texture: no larger than the largest one.
bool parseFrame(const std::string& text, eng::Size& out) {
    // Splits at the first x, so in "800x600x2" the second part is "600x2", which is no number, and
    // the frame is refused.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    double w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    const double largest = eng::Texture2D::kLargestSide;
    // Whole pixels only: "1e3x600" passes as 1000 by 600, while "800.5x600" fails the floor test.
    if (w < 1 || h < 1 || w > largest || h > largest || w != std::floor(w) || h != std::floor(h)) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

std::string got(const std::string& wants, const std::string& text) { return wants + ", got '" + text + "'"; }

// Readers of the options that only store their value or their presence.
template <auto field>
std::string store(Options& options, const Values& values) {
    // values[0] exists because parseOptions counts the words before it calls a reader. An option
    // given twice keeps its last value.
    options.*field = values[0];
    return {};
}
template <auto field>
std::string set(Options& options, const Values&) {
    options.*field = true;
    return {};
}

struct OptionRow {
    const char* name;
    // The number of words here is the number of arguments the option takes, so "T FILE" makes
    // --shot take two.
    const char* values;   // the words that follow it, as --help names them; empty for a switch
    const char* meaning;  // its line in --help
    // Takes the values into the options; the error, empty when they are good.
    std::string (*read)(Options& options, const Values& values);
    const char* alias = nullptr;
    const char* missing = "needs a value";  // the error when its values are not all there
};

// Built on the first call and shared after that, so iterators from separate calls belong to the
// same vector and can be compared.
const std::vector<OptionRow>& optionTable() {
    static const std::vector<OptionRow> table = {
        {"--assets", "DIR",
         "the asset root: pictures under gfx/, sounds under sfx/, fonts under fonts/ (default: the current folder)",
         store<&Options::assets>},
        {"--data", "DIR", "the writable folder (settings store, key archive); created when missing",
         store<&Options::data>},
        {"--frame", "WxH", "the screen size in pixels, default 1024x768",
         [](Options& o, const Values& v) {
             return parseFrame(v[0], o.frame) ? std::string() : got("--frame wants WIDTHxHEIGHT in pixels", v[0]);
         }},
        {"--headless", "",
         "no window, sound only recorded; as fast as the machine allows with --seconds, else in real time",
         set<&Options::headless>},
        {"--seconds", "S", "stop after S seconds of app time",
         [](Options& o, const Values& v) {
             double s = 0;
             if (!parseNumber(v[0], s) || s < 0) return got("--seconds wants a number of seconds", v[0]);
             o.seconds = s;
             return std::string();
         }},
        {"--script", "FILE", "timed input, one event a line (\"T tap X Y\", \"T back\", ...: see the README)",
         store<&Options::script>},
        {"--trace", "", "one JSON object a line on standard output for every event", set<&Options::trace>},
        {"--shot", "T FILE", "a PNG screenshot at T seconds of app time (repeatable)",
         [](Options& o, const Values& v) {
             Shot shot{0, v[1]};
             if (!parseNumber(v[0], shot.time) || shot.time < 0) return got("--shot wants a time in seconds", v[0]);
             o.shots.push_back(shot);
             return std::string();
         },
         nullptr, "wants a time and a file"},
        {"--seed", "N", "seeds the shared random engine (0 to 4294967295), so that a run can be repeated",
         [](Options& o, const Values& v) {
             uint32_t seed = 0;
             // The unsigned type sets the range: "-1" and "4294967296" both fail to parse.
             if (!parseWhole(v[0], seed)) return got("--seed wants a whole number from 0 to 4294967295", v[0]);
             o.seed = seed;
             return std::string();
         }},
        {"--monkey", "N", "N events of seeded random input (--seed) over the whole app, headless",
         [](Options& o, const Values& v) {
             if (!parseWhole(v[0], o.monkey) || o.monkey == 0) return got("--monkey wants a number of events", v[0]);
             // Headless with a monkey count also makes inRealTime() false, so the events run in
             // virtual time.
             o.headless = true;
             return std::string();
         }},
        {"--expect-every-screen", "", "with --monkey: exit code 1 when a screen of the app's map was never visited",
         set<&Options::expectEveryScreen>},
        {"--help", "", "this help", set<&Options::help>, "-h"},
    };
    return table;
}

size_t wordsIn(const char* text) {
    std::istringstream in(text);
    size_t count = 0;
    for (std::string word; in >> word;) ++count;
    return count;
}

}  // namespace

std::string usage() {
    std::string text = "usage: tiko [OPTION]...\n";
    for (const OptionRow& row : optionTable()) {
        std::string named = row.name;
        if (*row.values) named += std::string(" ") + row.values;
        if (row.alias) named += std::string(", ") + row.alias;
        // Pads the names to a width of 16; a longer one such as --expect-every-screen, 21
        // characters, gets a single space instead.
        named.resize(std::max<size_t>(named.size() + 1, 16), ' ');
        text += "  " + named + row.meaning + "\n";
    }
    return text +
           "exit codes: 0 the run ended well; 1 the monkey found a crash, a sanitizer report, a leak or a\n"
           "  screen never visited; 2 bad input; 3 the monkey found a screen locked up for 60 s;\n"
           "  4 a screenshot could not be written\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto row = std::find_if(optionTable().begin(), optionTable().end(),
                                [&arg](const OptionRow& r) { return arg == r.name || (r.alias && arg == r.alias); });
        if (row == optionTable().end()) {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
        const size_t count = wordsIn(row->values);
        // i is below args.size(), so the subtraction cannot wrap. With "--shot 5" at the end, one
        // word is left of the two needed.
        if (args.size() - i - 1 < count) {
            result.error = arg + " " + row->missing;
            return result;
        }
        // The words are taken as they stand, even when one looks like an option: "--script
        // --trace" stores --trace as the script's file.
        const Values values(args.begin() + static_cast<long>(i) + 1, args.begin() + static_cast<long>(i + 1 + count));
        // Steps over the values; the loop's ++i then reaches the next option: --shot at 0 takes 1
        // and 2, and reading goes on at 3.
        i += count;
        // Options read before an error stay in the result, so error must be looked at first.
        result.error = row->read(result.options, values);
        if (!result.error.empty()) return result;
    }
    return result;
}

}  // namespace runner
