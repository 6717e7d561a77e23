// Building pages 6 and 7 on the stand-in assets, and one frame of page 7 in automatic
// reading (the busiest page: its chain, its narration and the sailing ship) beside a loop
// written by hand over plain structs that does one interpolation for each action the
// engine runs in that frame, so the engine's cost is measured against the work itself.
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ScreenBench.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Director.h"
#include "story/SceneRead06.h"
#include "story/SceneRead07.h"

namespace {

using bench::BM_BuildScene;

BENCHMARK(BM_BuildScene<SceneRead06::scene>)->Name("BM_BuildScene/SceneRead06")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneRead07::scene>)->Name("BM_BuildScene/SceneRead07")->Unit(benchmark::kMicrosecond);

// Stay within the page's 20.9 s narration: it turns the page at its end.
constexpr int kFramesBeforeTurn = 60 * 20;

std::size_t runningActions() { return eng::Director::getInstance()->getActionManager()->getNumberOfRunningActions(); }

void BM_FrameOfPage7AutomaticReading(benchmark::State& state) {
    bench::AutomaticReading page(SceneRead07::scene, kFramesBeforeTurn);
    std::size_t actions = 0;
    for (auto _ : state) {
        page.stepFrame(state);
        actions += runningActions();
    }
    state.counters["actions"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOfPage7AutomaticReading);

// The number of running actions in each frame of page 7's automatic reading, frame 0 unused.
std::vector<int> page7RunningActions() {
    bench::AutomaticReading page(SceneRead07::scene, kFramesBeforeTurn);
    std::vector<int> running(kFramesBeforeTurn, 0);
    do {
        page.stepFrame();
        running[static_cast<std::size_t>(page.frame())] = static_cast<int>(runningActions());
    } while (page.frame() < kFramesBeforeTurn - 1);
    return running;
}

struct PlainNode {
    float x = 0, y = 0;
};

// A move by hand: time on, the fraction, the position from its start.
struct PlainMove {
    PlainNode* node;
    double elapsed;
    float duration;
    float fromX, fromY, dx, dy;
};

void BM_HandWrittenFrameOfPage7(benchmark::State& state) {
    const std::vector<int> running = page7RunningActions();
    const int most = *std::max_element(running.begin(), running.end());
    std::vector<PlainNode> nodes(static_cast<std::size_t>(most));
    std::vector<PlainMove> moves;
    for (int i = 0; i < most; ++i)
        moves.push_back({&nodes[static_cast<std::size_t>(i)], 0, 0.3f + 0.1f * static_cast<float>(i % 18),
                         static_cast<float>(i), 100, 80, -10});
    std::size_t frame = 1, actions = 0;
    for (auto _ : state) {
        const int count = running[frame];
        frame = frame + 1 == running.size() ? 1 : frame + 1;
        for (int i = 0; i < count; ++i) {
            PlainMove& move = moves[static_cast<std::size_t>(i)];
            move.elapsed += bench::AutomaticReading::kFrame;
            if (move.elapsed >= move.duration) move.elapsed -= move.duration;
            const float t = static_cast<float>(move.elapsed / move.duration);
            move.node->x = move.fromX + move.dx * t;
            move.node->y = move.fromY + move.dy * t;
        }
        benchmark::ClobberMemory();
        actions += static_cast<std::size_t>(count);
    }
    state.counters["actions"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HandWrittenFrameOfPage7);

}  // namespace
