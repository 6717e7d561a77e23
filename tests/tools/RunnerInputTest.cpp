/*
 * Feeds literal command lines, scripts and event fields to the runner's option parser, script
 * parser and JSON writer, and compares the exact results, down to the wording of the errors. Both
 * parsers report trouble through an error string that is empty on success, so most tests of good
 * input assert on it before looking at the values. The tests share no state of their own and do
 * not depend on their order.
 */
#include <gtest/gtest.h>

#include "tools/runner/Options.h"
#include "tools/runner/Script.h"
#include "tools/runner/TraceJson.h"

namespace {

using runner::ScriptEvent;

TEST(RunnerOptions, ReadsEveryOption) {
    auto r = runner::parseOptions({"--assets", "a", "--data", "d", "--frame", "1920x1080", "--headless", "--seconds",
                                   "40", "--script", "s.txt", "--trace", "--seed", "4294967295", "--monkey", "500",
                                   "--expect-every-screen"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.assets, "a");
    EXPECT_EQ(r.options.data, "d");
    EXPECT_EQ(r.options.frame, eng::Size(1920, 1080));
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seconds, 40.0);
    EXPECT_EQ(r.options.script, "s.txt");
    EXPECT_TRUE(r.options.trace);
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_EQ(r.options.monkey, 500u);
    EXPECT_TRUE(r.options.expectEveryScreen);
}

TEST(RunnerOptions, HelpHasALineForEachOption) {
    EXPECT_TRUE(runner::parseOptions({"-h"}).options.help);
    const std::string help = runner::usage();
    for (const char* option :
         {"--assets DIR", "--data DIR", "--frame WxH", "--headless", "--seconds S", "--script FILE", "--trace",
          "--shot T FILE", "--seed N", "--monkey N", "--expect-every-screen", "--help, -h"}) {
        // The leading newline and two spaces pin the match to the start of a help line, so a
        // mention of the option inside another explanation does not count.
        const std::string line = std::string("\n  ") + option + " ";
        const size_t at = help.find(line);
        ASSERT_NE(at, std::string::npos) << option;
        EXPECT_EQ(help.find(line, at + 1), std::string::npos) << option;
        // The match begins on the newline before the option, so the search for the line's end
        // starts one further on. For --trace the pattern is 11 characters long, so end - at must
        // exceed 21: more than ten characters have to follow the pattern.
        const size_t end = help.find('\n', at + 1);
        EXPECT_GT(end - at, line.size() + 10) << option << " is not explained";
    }
    EXPECT_NE(help.find("4 a screenshot could not be written"), std::string::npos);
}

TEST(RunnerOptions, RealTimeUnlessSecondsOrTheMonkeyEndTheHeadlessRun) {
    // Either --seconds or --headless alone leaves the run in real time; the two together do not,
    // and --monkey needs no --headless for that.
    const struct {
        std::vector<std::string> args;
        bool realTime;
    } cases[] = {
        {{}, true},
        {{"--seconds", "40"}, true},
        {{"--headless"}, true},
        {{"--headless", "--seconds", "40"}, false},
        {{"--monkey", "500"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runner::parseOptions(c.args).options.inRealTime(), c.realTime) << c.args.size();
}

TEST(RunnerOptions, BadCommandLinesAreNamed) {
    // Several cases sit just outside a range: a frame side of 0 or 16385, a seed one past
    // 4294967295, a monkey count of 0. A number followed by other text, as in 7x, is refused whole
    // rather than read as 7.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--assets"}, "--assets needs a value"},
        {{"--frame", "1024"}, "--frame wants WIDTHxHEIGHT in pixels, got '1024'"},
        {{"--frame", "0x768"}, "--frame wants WIDTHxHEIGHT in pixels, got '0x768'"},
        {{"--frame", "16385x768"}, "--frame wants WIDTHxHEIGHT in pixels, got '16385x768'"},
        {{"--frame"}, "--frame needs a value"},
        {{"--seconds", "-1"}, "--seconds wants a number of seconds, got '-1'"},
        {{"--seconds", "soon"}, "--seconds wants a number of seconds, got 'soon'"},
        {{"--seed", "-1"}, "--seed wants a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "--seed wants a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--seed", "7x"}, "--seed wants a whole number from 0 to 4294967295, got '7x'"},
        {{"--monkey", "0"}, "--monkey wants a number of events, got '0'"},
        {{"--monkey", "many"}, "--monkey wants a number of events, got 'many'"},
    };
    for (const auto& c : cases) EXPECT_EQ(runner::parseOptions(c.args).error, c.error);
}

TEST(RunnerScript, ReadsEveryEventInTimeOrder) {
    // The tap at 12.5 is written first and must come out last, while down, move and up, all at
    // time 1, keep their written order. The comment and the blank line yield no event.
    auto r = runner::parseScript(
        "# the road to page 1\n"
        "\n"
        "12.5 tap 100 200\n"
        "1 down 1 2\n"
        "1 move 3 4\n"
        "1 up 3 4\n"
        "1.5 cancel 5 6\n"
        "2 back\n"
        "3 key 6\n"
        "4 pause\n"
        "5 resume\n"
        "6 web_fail http://example.invalid/\n");
    ASSERT_EQ(r.error, "");
    using K = ScriptEvent::Kind;
    std::vector<K> kinds;
    for (const auto& e : r.events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Down, K::Move, K::Up, K::Cancel, K::Back, K::Key, K::Pause, K::Resume,
                                     K::WebFail, K::Tap}));
    EXPECT_EQ(r.events.back().at, eng::Vec2(100, 200));
    EXPECT_EQ(r.events[3].at, eng::Vec2(5, 6));
    EXPECT_EQ(r.events[5].key, 6);
    EXPECT_EQ(r.events[8].url, "http://example.invalid/");
}

TEST(RunnerScript, ABadLineIsReportedWithItsNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 tap 1 2\nsoon tap 1 2\n", "line 2: 'soon' is not a time in seconds"},
        {"1 jump 1 2\n", "line 1: unknown event 'jump'"},
        {"1 tap 1\n", "line 1: 'tap' takes 2 argument(s)"},
        {"1 tap x 2\n", "line 1: X and Y must be numbers"},
        {"\n\n1 key six\n", "line 3: key code must be a whole number"},
        {"1\n", "line 1: missing event after the time"},
        {"-1 back\n", "line 1: '-1' is not a time in seconds"},
    };
    for (const auto& c : cases) {
        auto r = runner::parseScript(c.text);
        EXPECT_EQ(r.error, c.error);
        EXPECT_TRUE(r.events.empty());
    }
}

TEST(RunnerOptions, ScreenshotsAreTimedFilesInCommandLineOrder) {
    // Shots are not sorted by time as script events are: 2.5 stays ahead of 1.
    auto r = runner::parseOptions({"--shot", "2.5", "b.png", "--shot", "1", "a.png"});
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.options.shots.size(), 2u);
    EXPECT_EQ(r.options.shots[0].time, 2.5);
    EXPECT_EQ(r.options.shots[0].file, "b.png");
    EXPECT_EQ(r.options.shots[1].file, "a.png");
    EXPECT_EQ(runner::parseOptions({"--shot", "1"}).error, "--shot wants a time and a file");
    EXPECT_EQ(runner::parseOptions({"--shot", "soon", "a.png"}).error, "--shot wants a time in seconds, got 'soon'");
}

TEST(RunnerScript, AShotLineNamesItsFile) {
    auto r = runner::parseScript("3 shot page1.png\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].kind, ScriptEvent::Kind::Shot);
    EXPECT_EQ(r.events[0].file, "page1.png");
    EXPECT_EQ(runner::parseScript("3 shot\n").error, "line 1: 'shot' takes 1 argument(s)");
}

TEST(RunnerTrace, JsonLinesEscapeTextAndKeepThreeDecimals) {
    // 12.0166 rounds to 12.017, and a whole time is still padded to three decimals, but a field
    // such as gain is not. In the raw strings \n is a backslash and an n, the escape itself; the
    // result has no newline at its end.
    EXPECT_EQ(runner::jsonLine(12.0166, "scene", {{"name", std::string("SceneMenu")}}),
              R"({"t":12.017,"ev":"scene","name":"SceneMenu"})");
    EXPECT_EQ(runner::jsonLine(0, "effect",
                               {{"path", std::string("a\"b\\c\n")}, {"id", 3LL}, {"loop", false}, {"gain", 0.5}}),
              R"({"t":0.000,"ev":"effect","path":"a\"b\\c\n","id":3,"loop":false,"gain":0.5})");
    EXPECT_EQ(runner::jsonLine(1, "log", {{"text", std::string("\x01")}}), R"({"t":1.000,"ev":"log","text":"\u0001"})");
}

}  // namespace
