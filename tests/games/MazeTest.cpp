// The maze game driven by the finger: the landing, drawings that end at a wall or on the
// target, the walk along the waypoints, the countdown and the ways out.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"
#include "engine/nodes/RenderTexture.h"
#include "games/MazeLayouts.h"
#include "games/SceneGameLabirin.h"
#include "services/GlobalVar.h"
#include "tests/games/GameTest.h"

namespace {

using Game = SceneGameLabirin;

// The first maze comes 1 s after opening; its character lands 1.6 s later.
constexpr float kFirstMaze = 1.0f;
constexpr float kLanded = kFirstMaze + 1.6f;
// Where the finger takes the character: above its point, inside its holder.
const eng::Vec2 kGrab{0, 20};
// The stand-in walls' half thickness.
constexpr float kHalfWall = 8;

class MazeTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        addPlaceholders(placeholders::kMaze);
    }
    void openGame() {
        opened = now();
        game = open<Game>();
    }
    void until(float sinceOpened) { advance(sinceOpened - static_cast<float>(now() - opened)); }
    eng::Node* character() const { return game->character(); }
    eng::Node* target() const { return game->target(); }
    const MazeLayout& layout() const { return kMazeLayouts[game->layout() - 1]; }
    // The direction whose look shows (1 down, 2 up, 3 left, 4 right); 0 when none or more.
    int look() const {
        int shown = 0;
        for (const eng::Node* sprite : character()->getChildren())
            if (sprite->isVisible()) shown = shown ? -1 : sprite->getTag();
        return shown < 0 ? 0 : shown;
    }
    // A drawing from the character: `moves` moves in a line from the last point to `to`,
    // the finger still down.
    eng::Vec2 grab() {
        finger = character()->getPosition() + kGrab;
        touchDown(finger);
        return finger;
    }
    void moveTo(const eng::Vec2& to, int moves) {
        const eng::Vec2 from = finger;
        for (int i = 1; i <= moves; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / moves));
        finger = to;
    }
    // Seconds until the character stands at `at`, at most `limit`.
    double secondsUntilAt(const eng::Vec2& at, double limit) const {
        const double start = now();
        while (character()->getPosition().distance(at) > 0.01f && now() - start < limit) frames(1);
        return now() - start;
    }
    void removePicture(const std::string& name) const { std::filesystem::remove(assets() + "gfx/" + name); }

    // Drags right from the character; the walk starts when the finger reaches the box of
    // the nearest wall on its right, and the finger's later moves and lift change nothing.
    void drawsIntoTheWallOnTheRight() {
        until(kLanded + 0.1f);
        const eng::Vec2 from = grab();
        float wallX = std::numeric_limits<float>::max();
        for (int k = 0; k < layout().wallCount; ++k) {
            const eng::Vec2 wall = layout().wallPos[k] + eng::Vec2(0, 10);
            if (layout().wallVertical[k] && wall.x > from.x && std::fabs(wall.y - from.y) <= 47.5f)
                wallX = std::min(wallX, wall.x);
        }
        const float edge = wallX - kHalfWall;
        float x = from.x;
        for (; x + 2 < edge; x += 2) {
            touchMove({x + 2, from.y});
            ASSERT_EQ(played("sfx/footstep.mp3"), 0) << x + 2;
        }
        touchMove({x + 2, from.y});
        EXPECT_EQ(played("sfx/footstep.mp3"), 1);
        const std::size_t waypoints = game->waypointsX().size();
        ASSERT_GT(waypoints, 0u);
        for (float past = x + 4; past < x + 40; past += 2) touchMove({past, from.y});
        touchUp({x + 40, from.y});
        ASSERT_EQ(game->waypointsX().size(), waypoints);
        EXPECT_EQ(played("sfx/footstep.mp3"), 1);
        for (float waypoint : game->waypointsX()) EXPECT_LT(waypoint, edge);
        const eng::Vec2 last{game->waypointsX().back(), game->waypointsY().back()};
        secondsUntilAt(last, 5);
        frames(2);
        EXPECT_EQ(character()->getPosition(), last);
        // It stays there, and the next drawing starts from there.
        grab();
        moveTo(finger + eng::Vec2(-16, 0), 8);
        EXPECT_EQ(game->waypointsX().size(), 1u);
    }

    Game* game = nullptr;
    double opened = 0;
    eng::Vec2 finger;
};

// Nothing draws until the character has landed on its start marker; the maze is one of
// the five, its character and markers where the layout puts them.
TEST_F(MazeTest, TheFirstMazeLandsThenTheCharacterTakesADrawing) {
    openGame();
    EXPECT_EQ(sounds().front(), "sfx/title_bermain_labirin");
    EXPECT_EQ(timerOf(game), "03:00");
    EXPECT_EQ(scoreOf(game), "0000");
    const std::vector<test::TimedSound> heard = record(kLanded - 0.1f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, "sfx/general_bersiap_mulai");
    EXPECT_NEAR(heard[0].at, kFirstMaze, 2 * test::kFrame);
    ASSERT_GE(game->walls().size(), 63u);
    for (int k = 0; k < 63; ++k) EXPECT_NE(game->walls()[static_cast<size_t>(k)]->getParent(), nullptr) << k;

    grab();
    moveTo(finger + eng::Vec2(0, -20), 8);
    touchUp(finger);
    EXPECT_TRUE(game->waypointsX().empty());
    until(kLanded + 0.1f);
    EXPECT_EQ(character()->getPosition(), layout().startPoints[0] + eng::Vec2(0, 10));
    EXPECT_EQ(target()->getPosition(), layout().targetPoints[0] + eng::Vec2(0, 10));
    EXPECT_EQ(look(), Game::kDown);
    grab();
    moveTo(finger + eng::Vec2(0, -20), 8);
    EXPECT_EQ(game->waypointsX().size(), 1u);
}

// A tap on the character walks nowhere and plays nothing; the next touch draws at once.
TEST_F(MazeTest, ATapOnTheCharacterStartsNoWalk) {
    openGame();
    until(kLanded + 0.1f);
    const std::size_t before = sounds().size();
    tap(character()->getPosition() + kGrab);
    grab();
    moveTo(finger + eng::Vec2(0, -20), 8);
    EXPECT_EQ(game->waypointsX().size(), 1u);
    EXPECT_EQ(sounds().size(), before);
}

// A drawing the system takes away walks as a lift does, and the next one starts where the
// walk ends.
TEST_F(MazeTest, ACancelledDrawingWalksAsALiftDoes) {
    openGame();
    until(kLanded + 0.1f);
    const eng::Vec2 grabbed = grab();
    moveTo(grabbed + eng::Vec2(0, -40), Game::kMovesPerWaypoint);
    touchCancel(finger);
    EXPECT_EQ(played("sfx/footstep.mp3"), 1);
    const eng::Vec2 last{game->waypointsX().back(), game->waypointsY().back()};
    secondsUntilAt(last, 5);
    frames(2);
    EXPECT_EQ(character()->getPosition(), last);
    grab();
    moveTo(finger + eng::Vec2(-16, 0), Game::kMovesPerWaypoint);
    EXPECT_EQ(game->waypointsX().size(), 1u);
}

TEST_F(MazeTest, ADrawingThatTouchesAWallStopsThere) {
    openGame();
    drawsIntoTheWallOnTheRight();
}

// Without the wall pictures a drawing stops where the layout puts the walls; without the
// character's looks it still walks at its pace.
TEST_F(MazeTest, WithoutWallPicturesADrawingStopsAtTheWallsPlace) {
    for (const char* name :
         {"SceneGameLabirin/LabirinTembokHorizontal.png", "SceneGameLabirin/LabirinTembokVertikal.png",
          "SceneGameLabirin/LabirinCharaDepan.png", "SceneGameLabirin/LabirinCharaKiri.png"})
        removePicture(name);
    openGame();
    drawsIntoTheWallOnTheRight();
    EXPECT_TRUE(eng::Log::contains("HILANG gfx/SceneGameLabirin/LabirinTembokVertikal.png"));
    EXPECT_TRUE(eng::Log::contains("HILANG gfx/SceneGameLabirin/LabirinCharaKiri.png"));
}

// Each leg turns the character its way first, then takes its length at 150 points a
// second; the footsteps loop until the walk ends, and the path is wiped then.
TEST_F(MazeTest, TheWalkTakesEachLegAtItsPace) {
    openGame();
    until(kLanded + 0.1f);
    const eng::Vec2 start = character()->getPosition();
    const eng::Vec2 grabbed = grab();
    struct Leg {
        eng::Vec2 to;    // from the start
        double arrives;  // seconds after the lift
        double seconds;
        int look;
    };
    const Leg legs[] = {
        {{0, -45}, 0.3, 0.3, Game::kDown}, {{15, -45}, 0.4, 0.1, Game::kRight}, {{15, -15}, 0.6, 0.2, Game::kUp}};
    for (const Leg& leg : legs) moveTo(grabbed + leg.to, Game::kMovesPerWaypoint);
    EXPECT_FALSE(game->drawing()->getStamps().empty());
    touchUp(finger);
    const std::vector<test::TraceEvent> steps = events("effect");
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(steps.back().field("path").ends_with("sfx/footstep.mp3.ogg"));
    EXPECT_EQ(steps.back().field("loop"), "true");

    struct Sample {
        double at;
        eng::Vec2 position;
        int look;
    };
    std::vector<Sample> walk;
    const double lifted = now();
    while (now() - lifted < 0.8) {
        frames(1);
        walk.push_back({now() - lifted, character()->getPosition(), look()});
    }
    for (const Leg& leg : legs) {
        const auto arrival = std::find_if(walk.begin(), walk.end(),
                                          [&](const Sample& s) { return s.position.distance(start + leg.to) < 0.01f; });
        ASSERT_NE(arrival, walk.end()) << leg.arrives;
        EXPECT_NEAR(arrival->at, leg.arrives, 1.5 * test::kFrame);
        const auto halfway = std::find_if(walk.begin(), walk.end(),
                                          [&](const Sample& s) { return s.at >= leg.arrives - leg.seconds / 2; });
        EXPECT_EQ(halfway->look, leg.look) << leg.arrives;
    }
    EXPECT_TRUE(game->drawing()->getStamps().empty());
    EXPECT_FALSE(events("effects_stop_all").empty());
}

// Straight onto the target: the path turns green, the maze is solved, the points reach
// the score panel 0.4 s later, and 1.6 s after the solve another maze comes.
TEST_F(MazeTest, AWalkOntoTheTargetSolvesTheMaze) {
    openGame();
    until(kLanded + 0.1f);
    const int first = game->layout();
    const eng::Vec2 goal = target()->getPosition();
    const eng::Vec2 start = character()->getPosition();
    grab();
    moveTo(finger, Game::kMovesPerWaypoint - 1);
    moveTo(goal + kGrab, 1);
    touchUp(finger);
    EXPECT_EQ(game->drawing()->getSprite()->getColor(), (eng::Color3B{0, 255, 0}));
    const double walk = secondsUntilAt(goal, 10);
    EXPECT_NEAR(walk, start.distance(goal) / Game::kWalkSpeed, 2 * test::kFrame);
    frames(2);
    EXPECT_EQ(scoreOf(game), "0000");
    const std::vector<test::TimedSound> heard = record(0.5);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].name, "sfx/star");
    EXPECT_TRUE(heard[1].name.starts_with("sfx/true"));
    EXPECT_EQ(scoreOf(game), "10");
    advance(1.2f);
    EXPECT_NE(game->layout(), first);
    EXPECT_EQ(sounds().back(), "sfx/general_bersiap_mulai");
}

struct Second {
    float sinceOpened;
    const char* timer;
    int ticks;
};

// 03:00 counts down from the first maze on; the last ten seconds tick; at 00:00 a walk
// stops where it is and the score goes to the result screen through a fade downward.
TEST_F(MazeTest, TimeUpStopsTheWalkAndHandsOverTheResult) {
    GlobalVar::resultsStar = 3;
    openGame();
    for (const Second& c :
         {Second{1.5f, "03:00", 0}, Second{2.5f, "02:59", 0}, Second{121.5f, "01:00", 0}, Second{122.5f, "00:59", 0},
          Second{171.5f, "00:10", 0}, Second{172.5f, "00:09", 1}, Second{179.5f, "00:02", 8}}) {
        until(c.sinceOpened);
        EXPECT_EQ(timerOf(game), c.timer) << c.sinceOpened;
        EXPECT_EQ(played("sfx/timetick"), c.ticks) << c.sinceOpened;
    }
    // A walk of 0.27 s from 180.85 s, cut at 181 s.
    until(180.85f);
    const eng::Vec2 grabbed = grab();
    moveTo(grabbed + eng::Vec2(0, -40), Game::kMovesPerWaypoint);
    touchUp(finger);
    until(181.05f);
    const eng::Vec2 stopped = character()->getPosition();
    EXPECT_NE(stopped, grabbed - kGrab + eng::Vec2(0, -40));
    EXPECT_NE(stopped, grabbed - kGrab);
    until(181.3f);
    EXPECT_EQ(character()->getPosition(), stopped);
    EXPECT_EQ(sounds().back(), "sfx/timering");
    EXPECT_EQ(transitions(), std::vector<std::string>{"fade_down"});
    EXPECT_EQ(GlobalVar::resultsGame, 4);
    EXPECT_EQ(GlobalVar::resultsScore, 0);
    EXPECT_EQ(GlobalVar::resultsStar, 0);
    EXPECT_EQ(GlobalVar::resultsType, 1);
    advance(1.0f);
    EXPECT_EQ(currentScreen(), "SceneResult");
}

// The back key presses Home: the bounce, then the menu without a transition. Time running
// out during the bounce hands nothing over.
TEST_F(MazeTest, HomeLeavesWithoutATransitionAndWinsOverTimeUp) {
    openGame();
    until(180.8f);
    pressBack();
    EXPECT_EQ(sounds().back(), "sfx/touch");
    until(181.4f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
    EXPECT_TRUE(transitions().empty());
    EXPECT_EQ(GlobalVar::resultsGame, 0);
    EXPECT_EQ(played("sfx/timering"), 0);
}

}  // namespace
