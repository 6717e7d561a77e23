// Building the maze and the find-the-differences game on the stand-in assets, and one
// frame of the maze while its character walks a long path, and while a path is being
// drawn (one finger move painting its stroke, then the frame).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/AppEnvironment.h"
#include "bench/ScreenBench.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "games/SceneGameLabirin.h"
#include "games/SceneGamePerbedaan.h"
#include "tools/placeholders/PlaceholderAssets.h"

namespace {

using bench::BM_BuildScene;

BENCHMARK(BM_BuildScene<SceneGameLabirin::scene>)
    ->Name("BM_BuildScene/SceneGameLabirin")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneGamePerbedaan::scene>)
    ->Name("BM_BuildScene/SceneGamePerbedaan")
    ->Unit(benchmark::kMicrosecond);

constexpr float kFrame = 1.0f / 60;

// A maze whose character has landed, and the finger on it.
class Maze {
public:
    Maze() {
        placeholders::writeAll(_app.assets());
        std::srand(1);
        eng::Director::getInstance()->runWithScene(SceneGameLabirin::scene());
        reopen();
    }

    // Waypoints `step` points below the character and back, `count` of them, within its cell.
    void drawLegs(int count, float step) {
        for (int i = 0; i < count * SceneGameLabirin::kMovesPerWaypoint; ++i)
            move({0, (i / SceneGameLabirin::kMovesPerWaypoint) % 2 ? 0 : -step});
    }
    void move(const eng::Vec2& fromGrab) {
        const eng::Vec2 at = _grab + fromGrab;
        dispatcher()->touchMoved(0, at, at);
    }
    void lift() { dispatcher()->touchEnded(0, _grab, _grab); }
    static void stepFrame() { eng::Director::getInstance()->stepFrame(kFrame); }
    // A fresh game, landed, the finger down on its character.
    void reopen() {
        eng::Director* director = eng::Director::getInstance();
        director->replaceScene(SceneGameLabirin::scene());
        for (int i = 0; i < kLandedFrames; ++i) director->stepFrame(kFrame);
        auto* game = director->getRunningScene()->getChildByTag<SceneGameLabirin*>(1);
        _grab = game->character()->getPosition() + eng::Vec2(0, 20);
        dispatcher()->touchBegan(0, _grab, _grab);
    }

private:
    static constexpr int kLandedFrames = 3 * 60;
    static eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

    bench::AppEnvironment _app;
    eng::Vec2 _grab;
};

// 50 legs of 30 points, 10 s of walking; a new game and walk (untimed) before it ends.
void BM_FrameOfMazeWhileWalking(benchmark::State& state) {
    Maze maze;
    constexpr int kWalkFrames = 9 * 60;
    auto walk = [&maze] {
        maze.drawLegs(50, 30);
        maze.lift();
        Maze::stepFrame();
    };
    walk();
    int frame = 0;
    for (auto _ : state) {
        if (++frame == kWalkFrames) {
            state.PauseTiming();
            maze.reopen();
            walk();
            frame = 0;
            state.ResumeTiming();
        }
        Maze::stepFrame();
    }
}
BENCHMARK(BM_FrameOfMazeWhileWalking);

// A stroke of 10 points (ten brush stamps) and the frame; the canvas is a fresh one every
// 600 moves (untimed), so its record stays short.
void BM_FrameOfMazeWhileDrawing(benchmark::State& state) {
    Maze maze;
    int moves = 0;
    bool down = false;
    for (auto _ : state) {
        if (++moves == 600) {
            state.PauseTiming();
            maze.lift();
            maze.reopen();
            moves = 0;
            state.ResumeTiming();
        }
        down = !down;
        maze.move({0, down ? -10.0f : 0.0f});
        Maze::stepFrame();
    }
}
BENCHMARK(BM_FrameOfMazeWhileDrawing);

}  // namespace
