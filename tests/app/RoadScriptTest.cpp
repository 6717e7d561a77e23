// The road scripts through the real runner, by taps at design points, with every screen
// change in the trace: from the splash screen to page 1 and back to the menu hub, and the
// grown-ups' road from the hub through the parental gate, the settings panel, the web
// view and the exit screen to the end of the app.
#include <fstream>
#include <optional>
#include <span>
#include <sstream>

#include "engine/base/Trace.h"
#include "tests/support/app/ScreenTest.h"
#include "tools/runner/Runner.h"

namespace {

struct TimedEvent {
    double time;
    std::string event;
    std::string name;  // the screen's name or the transition's kind
};

class RoadScriptTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The same stand-in assets scripts/run gives the runner.
        std::string error;
        ASSERT_TRUE(placeholders::writeAll(assets(), &error)) << error;
    }

    std::vector<TimedEvent> run(const std::string& scriptFile, std::optional<uint32_t> seed = {}) {
        std::ifstream in(scriptFile);
        std::stringstream text;
        text << in.rdbuf();
        runner::ScriptParse script = runner::parseScript(text.str());
        EXPECT_EQ(script.error, "");
        runner::Options options;
        options.headless = true;
        options.seconds = 40;
        options.seed = seed;
        runner::Runner app(options, script.events);
        std::vector<TimedEvent> seen;
        eng::Trace::setSink([&](const std::string& event, const eng::TraceFields& fields) {
            const test::TraceEvent e{event, fields};
            if (event == "scene") seen.push_back({app.time(), event, e.field("name")});
            if (event == "transition") seen.push_back({app.time(), event, e.field("kind")});
            if (event == "exit") seen.push_back({app.time(), event, ""});
        });
        EXPECT_EQ(app.run(), 0);
        return seen;
    }

    static void expectSeen(const std::vector<TimedEvent>& seen, std::span<const TimedEvent> expected) {
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].event, expected[i].event) << i;
            EXPECT_EQ(seen[i].name, expected[i].name) << i;
            EXPECT_NEAR(seen[i].time, expected[i].time, 2.0 / 60) << seen[i].name;
        }
    }
};

TEST_F(RoadScriptTest, TapsLeadFromTheSplashToPageOneAndBackToTheMenu) {
    const std::vector<TimedEvent> seen = run(TIKO_ROAD_SCRIPT);
    // When each screen enters: the hub at 10 s, page 1 half a second after the reading
    // mode (14 s), the hub again half a second after Home (20 s).
    const TimedEvent expected[] = {
        {0, "scene", "SceneSplash"},   {10, "transition", "fade"}, {10, "scene", "SceneMenu"},
        {14.5, "transition", "fade"}, {14.5, "scene", "SceneRead01"}, {20.5, "transition", "fade"},
        {20.5, "scene", "SceneMenu"},
    };
    expectSeen(seen, expected);
}

// The seed the script was written for makes the gate name the objects it taps.
TEST_F(RoadScriptTest, TapsLeadAlongTheGrownUpsRoadToTheEndOfTheApp) {
    const std::vector<TimedEvent> seen = run(TIKO_GROWN_UPS_SCRIPT, 6);
    // The gate after the button's bounce, the panel after the open button's, the hub 0.4 s
    // after Close, the web view at once and the hub again at its exit link; the exit
    // screen at once, and the end of the app 2 s later.
    const TimedEvent expected[] = {
        {0, "scene", "SceneSplash"},        {10, "transition", "fade"},   {10, "scene", "SceneMenu"},
        {12.5, "transition", "fade"},       {12.5, "scene", "ScenePersetujuan"},
        {16.4, "transition", "fade"},       {16.4, "scene", "SceneSetting"},
        {18.4, "transition", "fade"},       {18.4, "scene", "SceneMenu"},
        {20, "transition", "fade"},         {20, "scene", "SceneMore"},
        {22, "transition", "fade"},         {22, "scene", "SceneMenu"},
        {26, "scene", "SceneBye"},          {28, "exit", ""},
    };
    expectSeen(seen, expected);
}

}  // namespace
