// Building story pages 2 to 5 on the stand-in assets, and one frame of each in automatic
// reading (its animation chain and narration running).
#include <benchmark/benchmark.h>

#include "bench/AppEnvironment.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "story/SceneRead02.h"
#include "story/SceneRead03.h"
#include "story/SceneRead04.h"
#include "story/SceneRead05.h"
#include "tools/placeholders/PlaceholderAssets.h"

namespace {

constexpr float kFrame = 1.0f / 60;

template <eng::Scene* (*Build)()>
void BM_BuildPage(benchmark::State& state) {
    bench::AppEnvironment app;
    placeholders::writeAll(app.assets());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Build());
        // Unrun, the scene goes with the pool and what its init started with the reset:
        // every build is a first one.
        eng::AutoreleasePool::drain();
        eng::Director::getInstance()->reset();
    }
}
BENCHMARK(BM_BuildPage<SceneRead02::scene>)->Name("BM_BuildPage/SceneRead02")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildPage<SceneRead03::scene>)->Name("BM_BuildPage/SceneRead03")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildPage<SceneRead04::scene>)->Name("BM_BuildPage/SceneRead04")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildPage<SceneRead05::scene>)->Name("BM_BuildPage/SceneRead05")->Unit(benchmark::kMicrosecond);

// Frames of the page in automatic reading, opened again before its narration turns it.
void BM_FrameOfAutomaticReading(benchmark::State& state, eng::Scene* (*build)(), float secondsBeforeTheTurn) {
    bench::AppEnvironment app;
    placeholders::writeAll(app.assets());
    CustomVar::autoPlay = true;
    CustomVar::playVoice = true;
    CustomVar::showNaration = false;
    auto* director = eng::Director::getInstance();
    director->runWithScene(build());
    director->stepFrame(kFrame);
    const int framesPerRun = static_cast<int>(secondsBeforeTheTurn * 60);
    int frame = 1;
    for (auto _ : state) {
        if (++frame == framesPerRun) {
            state.PauseTiming();
            director->replaceScene(build());
            director->stepFrame(kFrame);
            frame = 1;
            state.ResumeTiming();
        }
        director->stepFrame(kFrame);
    }
    CustomVar::autoPlay = false;
    CustomVar::playVoice = false;
    CustomVar::showNaration = true;
}
BENCHMARK_CAPTURE(BM_FrameOfAutomaticReading, SceneRead02, SceneRead02::scene, 18.0f);
BENCHMARK_CAPTURE(BM_FrameOfAutomaticReading, SceneRead03, SceneRead03::scene, 18.5f);
BENCHMARK_CAPTURE(BM_FrameOfAutomaticReading, SceneRead04, SceneRead04::scene, 21.0f);
BENCHMARK_CAPTURE(BM_FrameOfAutomaticReading, SceneRead05, SceneRead05::scene, 18.5f);

}  // namespace
