/*
 * Reads the script text into a list of timed events, sorted by time. parseScript hands the lines
 * one by one to readLine, which checks the time, looks the event's name up in the table and reads
 * the argument its row calls for. The first bad line ends the parse with an error and no events.
 */
#include "tools/runner/Script.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/runner/Numbers.h"

namespace runner {
namespace {
struct Verb {
    ScriptEvent::Kind kind;
    enum { None, Point, Code, Url, File } argument;
};

const std::map<std::string, Verb>& verbs() {
    using K = ScriptEvent::Kind;
    static const std::map<std::string, Verb> table = {
        {"tap", {K::Tap, Verb::Point}},
        {"down", {K::Down, Verb::Point}},
        {"move", {K::Move, Verb::Point}},
        {"up", {K::Up, Verb::Point}},
        {"cancel", {K::Cancel, Verb::Point}},
        {"back", {K::Back, Verb::None}},
        {"key", {K::Key, Verb::Code}},
        {"pause", {K::Pause, Verb::None}},
        {"resume", {K::Resume, Verb::None}},
        {"web_start", {K::WebStart, Verb::Url}},
        {"web_finish", {K::WebFinish, Verb::Url}},
        {"web_fail", {K::WebFail, Verb::Url}},
        {"shot", {K::Shot, Verb::File}},
    };
    return table;
}

// Returns the error text, empty for a good line; skip is set for a blank or comment line, whose
// event must not be used.
std::string readLine(const std::string& line, ScriptEvent& event, bool& skip) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // Only a # at the start makes a comment: "1 back # note" has four words where back wants two,
    // and is refused.
    skip = words.empty() || words[0][0] == '#';
    if (skip) return {};
    if (!parseNumber(words[0], event.time) || event.time < 0) return "'" + words[0] + "' is not a time in seconds";
    if (words.size() < 2) return "missing event after the time";
    auto verb = verbs().find(words[1]);
    if (verb == verbs().end()) return "unknown event '" + words[1] + "'";
    event.kind = verb->second.kind;
    // Counts the time and the name too: "2.5 tap 100 200" is 4 words, so tap is said to take 2.
    const size_t wanted = verb->second.argument == Verb::Point ? 4 : verb->second.argument == Verb::None ? 2 : 3;
    if (words.size() != wanted) return "'" + words[1] + "' takes " + std::to_string(wanted - 2) + " argument(s)";
    switch (verb->second.argument) {
        case Verb::None:
            break;
        case Verb::Point: {
            double x = 0, y = 0;
            if (!parseNumber(words[2], x) || !parseNumber(words[3], y)) return "X and Y must be numbers";
            event.at = {static_cast<float>(x), static_cast<float>(y)};
            break;
        }
        case Verb::Code: {
            double code = 0;
            if (!parseNumber(words[2], code) || code != std::floor(code) || code < 0 || code > 1000)
                return "key code must be a whole number";
            // The range check above comes first, so the value is known to fit an int.
            event.key = static_cast<int>(code);
            break;
        }
        case Verb::Url:
            event.url = words[2];
            break;
        case Verb::File:
            event.file = words[2];
            break;
    }
    return {};
}
}  // namespace

ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the script.
    for (int number = 1; std::getline(in, line); ++number) {
        ScriptEvent event;
        bool skip = false;
        std::string error = readLine(line, event, skip);
        if (!error.empty()) {
            result.error = "line " + std::to_string(number) + ": " + error;
            result.events.clear();
            return result;
        }
        if (!skip) result.events.push_back(event);
    }
    // Stable, so events at the same time keep the script's order: a down and then an up, both at
    // 1, stay that way.
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return result;
}

}  // namespace runner
