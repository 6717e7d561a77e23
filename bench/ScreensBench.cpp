// Building the menu hub and page 1 on the stand-in assets, and one frame of page 1 in
// automatic reading (its animation chain and narration running).
#include <benchmark/benchmark.h>

#include "bench/ScreenBench.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead01.h"

namespace {

using bench::BM_BuildScene;

BENCHMARK(BM_BuildScene<SceneMenu::scene>)->Name("BM_BuildScene/SceneMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneRead01::scene>)->Name("BM_BuildScene/SceneRead01")->Unit(benchmark::kMicrosecond);

void BM_FrameOfPage1AutomaticReading(benchmark::State& state) {
    // Stay within the page's 20.3 s narration: it turns the page at its end.
    bench::AutomaticReading page(SceneRead01::scene, 60 * 19);
    for (auto _ : state) page.stepFrame(state);
}
BENCHMARK(BM_FrameOfPage1AutomaticReading);

}  // namespace
