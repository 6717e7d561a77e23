// Scripts through the real runner, by taps at design points, with every screen change in
// the trace: the road from the splash screen to page 1 and back to the menu hub, and
// automatic reading from page 2 to the end of page 5.
#include <fstream>
#include <sstream>

#include "engine/base/Trace.h"
#include "services/screen/Destinations.h"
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

    std::vector<TimedEvent> run(const std::string& scriptFile, double seconds) {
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

    template <std::size_t N>
    static void expectSeen(const std::vector<TimedEvent>& seen, const TimedEvent (&expected)[N]) {
        ASSERT_EQ(seen.size(), N);
        for (size_t i = 0; i < N; ++i) {
            EXPECT_EQ(seen[i].event, expected[i].event) << i;
            EXPECT_EQ(seen[i].name, expected[i].name) << i;
            EXPECT_NEAR(seen[i].time, expected[i].time, 2.0 / 60) << seen[i].name;
        }
    }
};

TEST_F(RoadScriptTest, TapsLeadFromTheSplashToPageOneAndBackToTheMenu) {
    const std::vector<TimedEvent> seen = run(TIKO_ROAD_SCRIPT, 40);
    // When each screen enters: the hub at 10 s, page 1 half a second after the reading
    // mode (14 s), the hub again half a second after Home (20 s).
    const TimedEvent expected[] = {
        {0, "scene", "SceneSplash"},   {10, "transition", "fade"}, {10, "scene", "SceneMenu"},
        {14.5, "transition", "fade"}, {14.5, "scene", "SceneRead01"}, {20.5, "transition", "fade"},
        {20.5, "scene", "SceneMenu"},
    };
    expectSeen(seen, expected);
}

TEST_F(RoadScriptTest, AutomaticReadingFromPageTwoTurnsEachPageWhenItsNarrationEnds) {
    const std::vector<TimedEvent> seen = run(TIKO_PAGES_SCRIPT, 100);
    // Page 2 half a second after the reading mode (14.5 s); then each page turns 18.6,
    // 19.1, 21.8 and 19.2 s after it entered. Past page 5: page 6, or the hub until it is
    // built.
    const bool pageSix = Destinations::exists(Destination::Page6);
    const TimedEvent expected[] = {
        {0, "scene", "SceneSplash"},          {10, "transition", "fade"},        {10, "scene", "SceneMenu"},
        {14.5, "transition", "fade"},         {14.5, "scene", "SceneRead02"},    {33.1, "transition", "page_turn"},
        {33.1, "scene", "SceneRead03"},       {52.2, "transition", "page_turn"}, {52.2, "scene", "SceneRead04"},
        {74.0, "transition", "page_turn"},    {74.0, "scene", "SceneRead05"},
        {93.2, "transition", pageSix ? "page_turn" : "fade"},
        {93.2, "scene", pageSix ? "SceneRead06" : "SceneMenu"},
    };
    ASSERT_GE(seen.size(), std::size(expected));
    expectSeen({seen.begin(), seen.begin() + std::size(expected)}, expected);
}

}  // namespace
