// Building the games and the result screen on the stand-in assets, and one frame of each
// game while it plays (its countdown running; the monkey's appearances one after another).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/AppEnvironment.h"
#include "bench/ScreenBench.h"
#include "engine/scene/Director.h"
#include "games/SceneGameTapTap.h"
#include "games/SceneGameTebakKata.h"
#include "games/SceneResult.h"
#include "services/GlobalVar.h"
#include "tools/placeholders/PlaceholderAssets.h"

namespace {

using bench::BM_BuildScene;

BENCHMARK(BM_BuildScene<SceneGameTebakKata::scene>)
    ->Name("BM_BuildScene/SceneGameTebakKata")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneGameTapTap::scene>)->Name("BM_BuildScene/SceneGameTapTap")->Unit(benchmark::kMicrosecond);

void BM_BuildResultScene(benchmark::State& state) {
    GlobalVar::resultsGame = 1;
    GlobalVar::resultsStar = 5;
    GlobalVar::resultsType = 1;
    BM_BuildScene<SceneResult::scene>(state);
}
BENCHMARK(BM_BuildResultScene)->Name("BM_BuildScene/SceneResult")->Unit(benchmark::kMicrosecond);

// Frames from `from` seconds after the build, while the game plays; a fresh game before
// `until`, when it would end.
template <eng::Scene* (*Build)()>
void BM_FrameOfGame(benchmark::State& state, float from, float until) {
    bench::AppEnvironment app;
    placeholders::writeAll(app.assets());
    std::srand(1);
    auto* director = eng::Director::getInstance();
    auto start = [director, from] {
        director->replaceScene(Build());
        for (int frame = 0; frame < static_cast<int>(from * 60); ++frame) director->stepFrame(1.0f / 60);
    };
    director->runWithScene(Build());
    start();
    int frame = static_cast<int>(from * 60);
    for (auto _ : state) {
        if (++frame == static_cast<int>(until * 60)) {
            state.PauseTiming();
            start();
            frame = static_cast<int>(from * 60);
            state.ResumeTiming();
        }
        director->stepFrame(1.0f / 60);
    }
}
void BM_FrameOfSpellTheWord(benchmark::State& state) { BM_FrameOfGame<SceneGameTebakKata::scene>(state, 4, 58); }
BENCHMARK(BM_FrameOfSpellTheWord);
void BM_FrameOfTapTheMonkey(benchmark::State& state) { BM_FrameOfGame<SceneGameTapTap::scene>(state, 5, 92); }
BENCHMARK(BM_FrameOfTapTheMonkey);

}  // namespace
