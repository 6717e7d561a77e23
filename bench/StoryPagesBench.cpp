// Building story pages 2 to 5 on the stand-in assets, and one frame of each in automatic
// reading (its animation chain and narration running).
#include "bench/ScreenBench.h"
#include "story/SceneRead02.h"
#include "story/SceneRead03.h"
#include "story/SceneRead04.h"
#include "story/SceneRead05.h"

namespace {

using bench::BM_BuildScene;

BENCHMARK(BM_BuildScene<SceneRead02::scene>)->Name("BM_BuildScene/SceneRead02")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneRead03::scene>)->Name("BM_BuildScene/SceneRead03")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneRead04::scene>)->Name("BM_BuildScene/SceneRead04")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneRead05::scene>)->Name("BM_BuildScene/SceneRead05")->Unit(benchmark::kMicrosecond);

// Frames of the page, opened again before its narration turns it.
void BM_FrameOfAutomaticReading(benchmark::State& state, eng::Scene* (*build)(), float secondsBeforeTheTurn) {
    bench::AutomaticReading reading(build, static_cast<int>(secondsBeforeTheTurn * 60));
    for (auto _ : state) reading.stepFrame(state);
}
BENCHMARK_CAPTURE(BM_FrameOfAutomaticReading, SceneRead02, SceneRead02::scene, 18.0f);
BENCHMARK_CAPTURE(BM_FrameOfAutomaticReading, SceneRead03, SceneRead03::scene, 18.5f);
BENCHMARK_CAPTURE(BM_FrameOfAutomaticReading, SceneRead04, SceneRead04::scene, 21.0f);
BENCHMARK_CAPTURE(BM_FrameOfAutomaticReading, SceneRead05, SceneRead05::scene, 18.5f);

}  // namespace
