// The road script through the real runner: from the splash screen to page 1 and back to
// the menu hub, by taps at design points, with every screen change in the trace.
#include <fstream>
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

// Each screen and transition in order, on time to two frames.
template <size_t N>
void expectRoad(const std::vector<TimedEvent>& seen, const TimedEvent (&expected)[N]) {
    ASSERT_EQ(seen.size(), N);
    for (size_t i = 0; i < N; ++i) {
        EXPECT_EQ(seen[i].event, expected[i].event) << i;
        EXPECT_EQ(seen[i].name, expected[i].name) << i;
        EXPECT_NEAR(seen[i].time, expected[i].time, 2.0 / 60) << seen[i].name;
    }
}

class RoadScriptTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The same stand-in assets scripts/run gives the runner.
        std::string error;
        ASSERT_TRUE(placeholders::writeAll(assets(), &error)) << error;
    }

    std::vector<TimedEvent> run(const std::string& scriptFile, double seconds = 40) {
        std::ifstream in(scriptFile);
        std::stringstream text;
        text << in.rdbuf();
        runner::ScriptParse script = runner::parseScript(text.str());
        EXPECT_EQ(script.error, "");
        runner::Options options;
        options.headless = true;
        options.seconds = seconds;
        runner::Runner app(options, script.events);
        std::vector<TimedEvent> seen;
        eng::Trace::setSink([&](const std::string& event, const eng::TraceFields& fields) {
            const test::TraceEvent e{event, fields};
            if (event == "scene") seen.push_back({app.time(), event, e.field("name")});
            if (event == "transition") seen.push_back({app.time(), event, e.field("kind")});
        });
        EXPECT_EQ(app.run(), 0);
        return seen;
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
    expectRoad(seen, expected);
}

// The hub at 10 s; spell the word half a second after its button (14 s), the hub again
// half a second after Home (20.5 s); tap the monkey at 24.5 s, the result screen when its
// time is up (4.3 s opening + 90 s + 0.5 s), and the same game again after the bounce.
TEST_F(RoadScriptTest, TapsLeadFromTheMenuThroughTheGamesAndTheResultScreen) {
    const std::vector<TimedEvent> seen = run(TIKO_GAMES_ROAD_SCRIPT, 130);
    const TimedEvent expected[] = {
        {0, "scene", "SceneSplash"},         {10, "transition", "fade"},        {10, "scene", "SceneMenu"},
        {14, "transition", "fade"},          {14, "scene", "SceneGameTebakKata"}, {20.5, "transition", "fade"},
        {20.5, "scene", "SceneMenu"},        {24.5, "transition", "fade"},      {24.5, "scene", "SceneGameTapTap"},
        {119.3, "transition", "fade_up"},    {119.3, "scene", "SceneResult"},   {125.5, "transition", "fade"},
        {125.5, "scene", "SceneGameTapTap"},
    };
    expectRoad(seen, expected);
}

}  // namespace
