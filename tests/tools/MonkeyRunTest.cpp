// The monkey's run over launches, each a child process: a launch that leaks or cannot
// start fails the run by its number, and a run that must visit every screen of the app's
// map names those it missed. The list of those screens is the app's own table.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/scene/Scene.h"
#include "services/screen/Destinations.h"
#include "tests/support/CaseName.h"
#include "tests/support/app/ScreenTest.h"
#include "tests/support/fixtures/Fixtures.h"
#include "tools/runner/MonkeyRun.h"

namespace test {
// Named as the hub, the one screen the launches below show.
class SceneMenu : public eng::Layer {
public:
    std::string screenName() const override { return "SceneMenu"; }
};
}  // namespace test

namespace {

constexpr unsigned long kEventsPerLaunch = 5;

// A launch that shows the hub and ends itself after a few events, as the exit screen
// ends the app; launch `leakIn` (from 1) leaves a block it no longer reaches. Each launch
// counts itself in the data folder they share.
runner::Launch hubLaunches(unsigned leakIn) {
    return [leakIn](const runner::Options& once, runner::Monkey& monkey) {
        eng::Scene* hub = eng::Scene::create();
        hub->addChild(eng::make<test::SceneMenu>());
        for (int frame = 0; !monkey.finished() && monkey.eventsSent() < kEventsPerLaunch; ++frame)
            monkey.eventsDue(frame / 60.0, hub);
        const std::string tally = once.data + "launches";
        std::ofstream(tally, std::ios::app) << '.';
        if (std::filesystem::file_size(tally) == leakIn) static_cast<void>(new char[64]);
        return 0;
    };
}

struct RunCase {
    const char* label;
    unsigned leakIn;  // 0: none
    bool expectEveryScreen;
    int code;
    int launches;
    std::string failure;      // empty: none
    bool noFileLeft = false;  // the process may open no more files: no launch can start
};
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.label; }

std::string missedButTheHub() {
    std::string missed;
    for (const std::string& screen : runner::kScreensOfTheMap)
        if (screen != "SceneMenu") missed += (missed.empty() ? "" : ", ") + screen;
    return missed;
}

class MonkeyRunTest : public test::EngineTest, public testing::WithParamInterface<RunCase> {};

TEST_P(MonkeyRunTest, FailsNamingWhatWentWrong) {
    const RunCase& c = GetParam();
    if (c.leakIn && !runner::leaksChecked()) GTEST_SKIP() << "leaks are checked in the sanitizer build";
    const fixtures::TempDir data;
    runner::Options options;
    options.monkey = 6 * kEventsPerLaunch;
    options.seed = 1;
    options.data = data.path();
    options.expectEveryScreen = c.expectEveryScreen;
    testing::internal::CaptureStderr();
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (c.noFileLeft) {
        const int lowestFree = dup(0);
        close(lowestFree);
        const rlimit none{static_cast<rlim_t>(lowestFree), files.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }
    const int code = runner::runMonkey(options, hubLaunches(c.leakIn));
    setrlimit(RLIMIT_NOFILE, &files);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.code);
    const std::string summary = printed.substr(printed.rfind("monkey: "));
    EXPECT_NE(summary.find(", " + std::to_string(c.launches) + " launches, "), std::string::npos) << summary;
    if (c.failure.empty()) {
        EXPECT_EQ(summary.find("FAILED"), std::string::npos) << summary;
    } else {
        EXPECT_NE(summary.find("; FAILED: " + c.failure + "\n"), std::string::npos) << summary;
    }
    if (c.leakIn) {
        EXPECT_NE(printed.find("LeakSanitizer: detected memory leaks"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MonkeyRunTest,
    testing::Values(
        RunCase{"six launches that end well", 0, false, 0, 6, ""},
        RunCase{"the third launch leaks", 3, false, 1, 3, "launch 3 leaked (the sanitizer's report above)"},
        RunCase{"only the hub when every screen is expected", 0, true, 1, 6, "never visited " + missedButTheHub()},
        RunCase{"no launch can start", 0, false, 1, 0, "cannot start launch 1 (Too many open files)", true}),
    [](const testing::TestParamInfo<RunCase>& param) { return test::caseName(param.param.label); });

class ScreensOfTheMapTest : public test::ScreenTest {};

// In the order of the map's rows, by the name each row's screen is counted under.
TEST_F(ScreensOfTheMapTest, AreTheScreensOfTheAppsTable) {
    std::vector<std::string> screens;
    for (int row = 0; row < static_cast<int>(Destination::Count); ++row) {
        const auto screen = static_cast<Destination>(row);
        if (Destinations::exists(screen)) screens.push_back(Destinations::scene(screen)->screenName());
    }
    EXPECT_EQ(screens, runner::kScreensOfTheMap);
}

}  // namespace
