// The map of destinations without the app: every row is empty until a table is installed,
// and an installed table replaces every row.
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "services/screen/Destinations.h"
#include "services/screen/Leaving.h"
#include "tests/support/EngineTest.h"

namespace {

using test::EngineTest;

int builds = 0;
eng::Scene* countedScene() {
    ++builds;
    return eng::Scene::create();
}

Destinations::Table tableWith(Destination screen) {
    Destinations::Table rows{};
    rows[static_cast<std::size_t>(screen)] = &countedScene;
    return rows;
}

std::string nowhere(Destination screen) {
    return "no screen for destination " + std::to_string(static_cast<int>(screen));
}

class DestinationsTest : public EngineTest {};

// Each case runs in a process of its own, so this one sees the rows as a run starts.
TEST_F(DestinationsTest, UntilATableIsInstalledEveryScreenLeadsNowhere) {
    eng::Scene* running = runScene(eng::Scene::create());
    for (int i = 0; i < static_cast<int>(Destination::Count); ++i) {
        const auto screen = static_cast<Destination>(i);
        SCOPED_TRACE(i);
        eng::Log::clear();
        EXPECT_FALSE(Destinations::exists(screen));
        EXPECT_EQ(Destinations::scene(screen), nullptr);
        EXPECT_EQ(Passage::fade(0.5f).into(screen), nullptr);
        EXPECT_EQ(Passage::cut().into(screen), nullptr);
        EXPECT_EQ(eng::Log::lines(), (std::vector<std::string>(3, nowhere(screen))));
        EXPECT_FALSE(eng::Director::getInstance()->isReplacePending());
    }
    frames(1);
    EXPECT_EQ(runningScene(), running);
}

TEST_F(DestinationsTest, AnInstalledTableReplacesEveryRow) {
    runScene(eng::Scene::create());
    Destinations::install(tableWith(Destination::Menu));
    EXPECT_TRUE(Destinations::exists(Destination::Menu));
    EXPECT_FALSE(Destinations::exists(Destination::Page1));
    builds = 0;
    eng::Director::getInstance()->replaceScene(Passage::fade(0.5f).into(Destination::Menu));
    EXPECT_EQ(builds, 1);
    frames(1);
    auto* fade = dynamic_cast<eng::TransitionFade*>(runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);

    Destinations::install(tableWith(Destination::Page1));
    EXPECT_FALSE(Destinations::exists(Destination::Menu));
    EXPECT_TRUE(Destinations::exists(Destination::Page1));
    Destinations::row(Destination::Page1) = nullptr;
    eng::Log::clear();
    EXPECT_EQ(Destinations::scene(Destination::Page1), nullptr);
    EXPECT_EQ(eng::Log::lines(), std::vector<std::string>{nowhere(Destination::Page1)});
    Destinations::install({});
}

struct NumberCase {
    Destination (*numbered)(int);
    int number;
    Destination screen;
};

// Pages 1 to 9 and games 1 to 4 have screens; any other number leads nowhere. A game's
// screen gives its number back; any other screen (the neighbours of the games too) gives 0.
TEST(DestinationNumbers, PagesAndGamesByNumber) {
    const NumberCase cases[] = {
        {Destinations::page, 1, Destination::Page1},        {Destinations::page, 9, Destination::Page9},
        {Destinations::page, 0, Destination::Count},        {Destinations::page, 10, Destination::Count},
        {Destinations::game, 1, Destination::SpellTheWord}, {Destinations::game, 4, Destination::Maze},
        {Destinations::game, 0, Destination::Count},        {Destinations::game, 5, Destination::Count},
    };
    for (const auto& c : cases) EXPECT_EQ(c.numbered(c.number), c.screen) << c.number;
    EXPECT_FALSE(Destinations::exists(Destination::Count));
    for (int game = 1; game <= Destinations::kGameCount; ++game)
        EXPECT_EQ(Destinations::gameNumber(Destinations::game(game)), game);
    for (Destination other : {Destination::Ending, Destination::Result, Destination::Count})
        EXPECT_EQ(Destinations::gameNumber(other), 0) << static_cast<int>(other);
}

}  // namespace
