/*
 * Plays a runner script without a window and turns the engine's trace into a list of timed events
 * to compare with an expected one. The assets are written before the run, which then collects
 * events through a trace sink while the runner steps.
 */
#include "tests/app/ScriptRunTest.h"

#include <fstream>
#include <sstream>

#include "engine/base/Trace.h"
#include "tools/runner/Runner.h"

namespace test {

void ScriptRunTest::SetUp() {
    ScreenTest::SetUp();
    std::string error;
    ASSERT_TRUE(placeholders::writeAll(assets(), &error)) << error;
}

std::vector<TimedEvent> ScriptRunTest::run(const std::string& scriptFile, double seconds,
                                           std::optional<uint32_t> seed) {
    std::ifstream in(scriptFile);
    std::stringstream text;
    text << in.rdbuf();
    runner::ScriptParse script = runner::parseScript(text.str());
    // ASSERT needs a void function, so a parse error is only recorded and the run goes on.
    EXPECT_EQ(script.error, "");
    runner::Options options;
    options.headless = true;
    options.seconds = seconds;
    options.seed = seed;
    runner::Runner app(options, script.events);
    std::vector<TimedEvent> seen;
    eng::Trace::setSink([&](const std::string& event, const eng::TraceFields& fields) {
        const TraceEvent e{event, fields};
        if (event == "scene") seen.push_back({app.time(), event, e.field("name")});
        if (event == "transition") seen.push_back({app.time(), event, e.field("kind")});
        if (event == "exit") seen.push_back({app.time(), event, ""});
    });
    EXPECT_EQ(app.run(), 0);
    return seen;
}

void ScriptRunTest::expectEvents(const std::vector<TimedEvent>& seen, const std::vector<TimedEvent>& expected) {
    // The loop indexes both lists by the same i, so unequal lengths must end the check here.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].event, expected[i].event) << i;
        EXPECT_EQ(seen[i].name, expected[i].name) << i;
        // Each after the one before it, so that a frame's lateness is not carried on.
        const double before = i > 0 ? seen[i - 1].time - expected[i - 1].time : 0;
        // With 10.02 s seen for 10, a next event at 14.55 s for 14.5 counts as 14.53: 0.03 off,
        // within the 0.033 allowed.
        EXPECT_NEAR(seen[i].time - before, expected[i].time, 2.0 / 60) << seen[i].name;
    }
}

}  // namespace test
