// The road script through the real runner: from the splash screen to page 1 and back to
// the menu hub, by taps at design points, with every screen change in the trace.
#include "tests/app/ScriptRunTest.h"

namespace {

class RoadScriptTest : public test::ScriptRunTest {};

TEST_F(RoadScriptTest, TapsLeadFromTheSplashToPageOneAndBackToTheMenu) {
    // When each screen enters: the hub at 10 s, page 1 half a second after the reading
    // mode (14 s), the hub again half a second after Home (20 s).
    expectEvents(run(TIKO_ROAD_SCRIPT, 40),
                 {{0, "scene", "SceneSplash"}, {10, "transition", "fade"}, {10, "scene", "SceneMenu"},
                  {14.5, "transition", "fade"}, {14.5, "scene", "SceneRead01"}, {20.5, "transition", "fade"},
                  {20.5, "scene", "SceneMenu"}});
}

}  // namespace
