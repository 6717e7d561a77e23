// A way out toward a screen not built yet, on every kind of screen: nothing of its closing
// happens, the map says why in one line, and the screen stays as it was and answers as
// before, so the same way out leaves once the screen it leads to is there.
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "services/screen/Destinations.h"
#include "tests/support/app/ScreenTest.h"
#include "tests/support/app/StandInScreens.h"

namespace {

struct KindOfScreen {
    const char* label;
    Destination screen;
    std::vector<const placeholders::AssetSet*> assets;
    const char* name;  // as the trace shows it
};
void PrintTo(const KindOfScreen& kind, std::ostream* out) { *out << kind.label; }

class WayToAScreenNotBuiltTest : public test::ScreenTest, public testing::WithParamInterface<KindOfScreen> {};

// Each screen leads home by its back key; home is not built yet.
TEST_P(WayToAScreenNotBuiltTest, NothingHappensAndTheScreenStaysLive) {
    const KindOfScreen& kind = GetParam();
    for (const placeholders::AssetSet* set : kind.assets) addPlaceholders(*set);
    runScene(Destinations::scene(kind.screen));
    advance(12);  // past every opening
    Destinations::row(Destination::Menu) = nullptr;
    trace.clear();
    eng::Log::clear();

    pressBack();
    advance(3);
    EXPECT_EQ(runningScene()->screenName(), kind.name);
    EXPECT_EQ(count("transition"), 0);
    for (const char* closingStep : {"music_stop", "effects_stop_all", "effect_unload"})
        EXPECT_EQ(count(closingStep), 0) << closingStep;
    EXPECT_EQ(eng::Log::lines(), std::vector<std::string>{"no screen for destination 0"});

    Destinations::row(Destination::Menu) = &standins::menu;
    pressBack();
    advance(3);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, WayToAScreenNotBuiltTest,
    testing::Values(
        KindOfScreen{
            "StoryPage", Destination::Page1, {&placeholders::kStoryFrame, &placeholders::kPage1}, "SceneRead01"},
        KindOfScreen{"EndingPage", Destination::Ending, {&placeholders::kEnding}, "SceneTamat"},
        KindOfScreen{"Game", Destination::TapTheMonkey, {&placeholders::kTapTheMonkey}, "SceneGameTapTap"},
        KindOfScreen{"ResultScreen", Destination::Result, {&placeholders::kResult}, "SceneResult"},
        KindOfScreen{"ParentalGate", Destination::ParentalGate, {&placeholders::kParentalGate}, "ScenePersetujuan"},
        KindOfScreen{"Settings", Destination::Settings, {&placeholders::kSettings}, "SceneSetting"},
        KindOfScreen{"AppsWebView", Destination::AppsWebView, {&placeholders::kAppsWebView}, "SceneMore"}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
