// How each game leaves by Home: what it stops, in its order, and whether its countdown
// goes on through the fade home.
#include <string>
#include <vector>

#include "games/SceneGameLabirin.h"
#include "games/SceneGamePerbedaan.h"
#include "games/SceneGameTapTap.h"
#include "games/SceneGameTebakKata.h"
#include "tests/games/GameTest.h"

namespace {

using test::kFrame;

class GamesLeavingTest : public test::GameTest {
protected:
    // The stops of sound and music in the trace, in order.
    std::vector<std::string> stops() const {
        std::vector<std::string> kinds;
        // One pass over the whole trace keeps the order between the two kinds; collecting each
        // kind separately would lose which came first.
        for (const test::TraceEvent& e : trace)
            if (e.event == "effects_stop_all" || e.event == "music_stop") kinds.push_back(e.event);
        return kinds;
    }
};

TEST_F(GamesLeavingTest, EachGameStopsWhatItStopsInItsOrder) {
    using Stops = std::vector<std::string>;
    const Stops effectsFirst{"effects_stop_all", "music_stop"};
    const Stops musicFirst{"music_stop", "effects_stop_all"};
    // What the timer label does once the fade home has begun: it changes, it stands still, or
    // there is no fade during which to look at it.
    enum class Countdown { RunsOn, Halts, NoFade };
    // One row per game. The scene is held as a function, so each game is created only when its
    // turn in the loop comes.
    const struct {
        const char* label;
        eng::Scene* (*scene)();
        const placeholders::AssetSet& assets;
        Stops stops;
        Countdown countdown;
    } games[] = {
        {"spell the word", &SceneGameTebakKata::scene, placeholders::kSpellTheWord, effectsFirst, Countdown::RunsOn},
        {"tap the monkey", &SceneGameTapTap::scene, placeholders::kTapTheMonkey, effectsFirst, Countdown::RunsOn},
        {"find the differences", &SceneGamePerbedaan::scene, placeholders::kFindTheDifferences, musicFirst,
         Countdown::Halts},
        {"maze", &SceneGameLabirin::scene, placeholders::kMaze, effectsFirst, Countdown::NoFade},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.label);
        addPlaceholders(g.assets);
        const eng::Node* game = runScene(g.scene())->getChildren().front();
        advance(5);
        // Drops what opening this game and leaving the one before it put in the trace, so that
        // only events after the back key are compared.
        trace.clear();
        pressBack();
        // Waits out Home's bounce, with two frames to spare for the leaving itself to show in the
        // trace.
        advance(0.5f + 2 * kFrame);
        EXPECT_EQ(stops(), g.stops);
        if (g.countdown == Countdown::NoFade) {
            EXPECT_TRUE(transitions().empty());
            // Without a transition the menu has already replaced the game, so its timer must not
            // be read through the pointer.
            continue;
        }
        ASSERT_EQ(transitions(), std::vector<std::string>{"fade"});
        const std::string shown = timerOf(game);
        // Ends one frame short of 1.5 s after the key press, while the game's labels can still be
        // read. The window is shorter than a second, so altering this wait or the 5 s above can
        // move the timer's next change out of it.
        advance(1.0f - 3 * kFrame);
        EXPECT_EQ(timerOf(game) != shown, g.countdown == Countdown::RunsOn) << shown;
        // The same list again: the fade must add no further stop.
        EXPECT_EQ(stops(), g.stops);
    }
}

}  // namespace
