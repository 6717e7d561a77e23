// Every screen of the app on the stand-in book, through the runner's scripts (the whole
// book, the games, the grown-ups' road and the rest): no screen names a picture, a sound
// or a font that the stand-in tables do not make.
#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "tests/app/ScriptRunTest.h"
#include "tests/support/CaseName.h"

namespace {

struct Road {
    const char* script;
    double seconds;
    std::optional<uint32_t> seed;
};

constexpr const char* kMissing[] = {"HILANG", "SALAH", "cannot read font"};

// "tests/scripts/whole-book.txt" -> "whole_book".
std::string roadName(const ::testing::TestParamInfo<Road>& road) {
    return test::caseName(std::filesystem::path(road.param.script).stem().string());
}

class StandInBookRunTest : public test::ScriptRunTest, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override {
        ScriptRunTest::SetUp();
        std::string error;
        ASSERT_TRUE(placeholders::writeFonts(assets(), &error)) << error;
    }
};

TEST_P(StandInBookRunTest, NoScreenMissesAPictureSoundOrFont) {
    const Road& road = GetParam();
    const auto screens = run(road.script, road.seconds, road.seed);
    EXPECT_GT(screens.size(), 3u);
    for (const std::string& line : eng::Log::lines())
        for (const char* missing : kMissing) EXPECT_EQ(line.find(missing), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Scripts, StandInBookRunTest,
                         ::testing::Values(Road{TIKO_WHOLE_BOOK_SCRIPT, 205, {}}, Road{TIKO_ROAD_SCRIPT, 40, {}},
                                           Road{TIKO_PAGES_2_TO_5_SCRIPT, 100, {}},
                                           Road{TIKO_LAST_PAGES_SCRIPT, 70, {}}, Road{TIKO_GAMES_ROAD_SCRIPT, 130, {}},
                                           Road{TIKO_MAZE_ROAD_SCRIPT, 120, {}}, Road{TIKO_GROWN_UPS_SCRIPT, 40, 6}),
                         roadName);

}  // namespace
