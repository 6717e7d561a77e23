// Building the menu hub and page 1 on the stand-in assets, and one frame of page 1 in
// automatic reading (its animation chain and narration running).
#include <benchmark/benchmark.h>

#include "bench/AppEnvironment.h"
#include "bench/BuildScene.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead01.h"
#include "tools/placeholders/PlaceholderAssets.h"

namespace {

BENCHMARK(bench::BM_BuildScene<SceneMenu::scene>)->Name("BM_BuildScene/SceneMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK(bench::BM_BuildScene<SceneRead01::scene>)->Name("BM_BuildScene/SceneRead01")->Unit(benchmark::kMicrosecond);

void BM_FrameOfPage1AutomaticReading(benchmark::State& state) {
    bench::AppEnvironment app;
    placeholders::writeAll(app.assets());
    CustomVar::autoPlay = true;
    CustomVar::playVoice = true;
    CustomVar::showNaration = false;
    auto* director = eng::Director::getInstance();
    director->runWithScene(SceneRead01::scene());
    director->stepFrame(1.0f / 60);
    // Stay within the page's 20.3 s narration: it turns the page at its end.
    int frame = 1;
    for (auto _ : state) {
        if (++frame == 60 * 19) {
            state.PauseTiming();
            director->replaceScene(SceneRead01::scene());
            director->stepFrame(1.0f / 60);
            frame = 1;
            state.ResumeTiming();
        }
        director->stepFrame(1.0f / 60);
    }
    CustomVar::autoPlay = false;
    CustomVar::playVoice = false;
    CustomVar::showNaration = true;
}
BENCHMARK(BM_FrameOfPage1AutomaticReading);

}  // namespace
