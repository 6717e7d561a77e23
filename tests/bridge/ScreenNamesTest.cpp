// Every screen names itself once: the trace shows that name when the screen enters, and
// the analytics layer gets the same one, but for the ending (reported with its reading
// mode), spell the word (reported in its own spelling), and the splash and the exit
// screen, which report nothing.
#include <ostream>
#include <string>
#include <vector>

#include "app/ScreenTable.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/LumoUserData.h"
#include "services/screen/Destinations.h"
#include "shell/SceneSplash.h"
#include "tests/bridge/jvm/JvmTest.h"
#include "tests/support/fixtures/Fixtures.h"

namespace bridge_test {
namespace {

struct NamedScreen {
    const char* traced;
    Destinations::Factory scene;
    const char* reported;  // null: nothing
};
void PrintTo(const NamedScreen& screen, std::ostream* out) { *out << screen.traced; }

Destinations::Factory rowOf(Destination screen) { return screenTable()[static_cast<std::size_t>(screen)]; }

class ScreenNamesTest : public JvmTest, public ::testing::WithParamInterface<NamedScreen> {
protected:
    // A settings store of its own, its key set up, and no pictures.
    void SetUp() override {
        JvmTest::SetUp();
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance().setWritablePath(data.path());
        eng::UserDefault::reload();
        LumoUserData::init();
    }
    void TearDown() override {
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance().setWritablePath("");
        eng::UserDefault::reload();
        JvmTest::TearDown();
    }

    fixtures::TempDir data;
};

TEST_P(ScreenNamesTest, TheTraceAndTheAnalyticsLayerGetTheScreensName) {
    const NamedScreen& screen = GetParam();
    eng::Scene* scene = screen.scene();
    EXPECT_EQ(scene->screenName(), screen.traced);
    std::vector<std::string> reports;
    for (const JavaCall& call : standins::takeCalls())
        if (call.method == "logScreen") reports.push_back(call.args);
    const std::vector<std::string> expected = screen.reported
                                                  ? std::vector<std::string>{'"' + std::string(screen.reported) + '"'}
                                                  : std::vector<std::string>{};
    EXPECT_EQ(reports, expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ScreenNamesTest,
    ::testing::Values(NamedScreen{"SceneSplash", SceneSplash::scene, nullptr},
                      NamedScreen{"SceneMenu", rowOf(Destination::Menu), "SceneMenu"},
                      NamedScreen{"SceneRead01", rowOf(Destination::Page1), "SceneRead01"},
                      NamedScreen{"SceneRead02", rowOf(Destination::Page2), "SceneRead02"},
                      NamedScreen{"SceneRead03", rowOf(Destination::Page3), "SceneRead03"},
                      NamedScreen{"SceneRead04", rowOf(Destination::Page4), "SceneRead04"},
                      NamedScreen{"SceneRead05", rowOf(Destination::Page5), "SceneRead05"},
                      NamedScreen{"SceneRead06", rowOf(Destination::Page6), "SceneRead06"},
                      NamedScreen{"SceneRead07", rowOf(Destination::Page7), "SceneRead07"},
                      NamedScreen{"SceneRead08", rowOf(Destination::Page8), "SceneRead08"},
                      NamedScreen{"SceneRead09", rowOf(Destination::Page9), "SceneRead09"},
                      NamedScreen{"SceneTamat", rowOf(Destination::Ending), "SceneTamat - Manual"},
                      NamedScreen{"SceneGameTebakKata", rowOf(Destination::SpellTheWord), "SceneGameTebakkata"},
                      NamedScreen{"SceneGameTapTap", rowOf(Destination::TapTheMonkey), "SceneGameTapTap"},
                      NamedScreen{"SceneGamePerbedaan", rowOf(Destination::FindTheDifferences), "SceneGamePerbedaan"},
                      NamedScreen{"SceneGameLabirin", rowOf(Destination::Maze), "SceneGameLabirin"},
                      NamedScreen{"SceneResult", rowOf(Destination::Result), "SceneResult"},
                      NamedScreen{"ScenePersetujuan", rowOf(Destination::ParentalGate), "ScenePersetujuan"},
                      NamedScreen{"SceneSetting", rowOf(Destination::Settings), "SceneSetting"},
                      NamedScreen{"SceneMore", rowOf(Destination::AppsWebView), "SceneMore"},
                      NamedScreen{"SceneBye", rowOf(Destination::ExitScreen), nullptr}),
    [](const auto& p) { return std::string(p.param.traced); });

}  // namespace
}  // namespace bridge_test
