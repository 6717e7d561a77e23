#pragma once
// Building one screen on the stand-in assets, every build a first one.
#include <benchmark/benchmark.h>

#include "bench/AppEnvironment.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/placeholders/PlaceholderAssets.h"

namespace bench {

template <eng::Scene* (*Build)()>
void BM_BuildScene(benchmark::State& state) {
    AppEnvironment app;
    placeholders::writeAll(app.assets());
    for (auto _ : state) {
        eng::Scene* scene = Build();
        benchmark::DoNotOptimize(scene);
        // The scene never runs: it goes with the pool, and the actions and timers its init
        // started, with the texture cache, go with the reset, so every build is a first one.
        eng::AutoreleasePool::drain();
        eng::Director::getInstance()->reset();
    }
}

}  // namespace bench
