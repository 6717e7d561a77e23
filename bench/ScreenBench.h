#pragma once
// What the screen benchmarks share: building a screen through its scene(), and a story
// page running in automatic reading.
#include <benchmark/benchmark.h>

#include "bench/AppEnvironment.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "tools/placeholders/PlaceholderAssets.h"

namespace bench {

// Builds the screen on the stand-in assets, each build a first one.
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

// A page on the stand-in assets in automatic reading, its chain and narration running.
// It opens again (untimed) before its narration would turn it.
class AutomaticReading {
public:
    static constexpr float kFrame = 1.0f / 60;

    AutomaticReading(eng::Scene* (*build)(), int framesBeforeTurn)
        : _build(build), _framesBeforeTurn(framesBeforeTurn) {
        placeholders::writeAll(_app.assets());
        CustomVar::autoPlay = true;
        CustomVar::playVoice = true;
        CustomVar::showNaration = false;
        eng::Director::getInstance()->runWithScene(_build());
        eng::Director::getInstance()->stepFrame(kFrame);
    }
    ~AutomaticReading() {
        CustomVar::autoPlay = false;
        CustomVar::playVoice = false;
        CustomVar::showNaration = true;
    }
    AutomaticReading(const AutomaticReading&) = delete;
    AutomaticReading& operator=(const AutomaticReading&) = delete;

    // The frame since the page opened, 1 to framesBeforeTurn - 1.
    int frame() const { return _frame; }

    void stepFrame(benchmark::State& state) {
        if (++_frame == _framesBeforeTurn) {
            state.PauseTiming();
            reopen();
            state.ResumeTiming();
        }
        eng::Director::getInstance()->stepFrame(kFrame);
    }
    void stepFrame() {
        if (++_frame == _framesBeforeTurn) reopen();
        eng::Director::getInstance()->stepFrame(kFrame);
    }

private:
    void reopen() {
        eng::Director::getInstance()->replaceScene(_build());
        eng::Director::getInstance()->stepFrame(kFrame);
        _frame = 1;
    }

    AppEnvironment _app;
    eng::Scene* (*_build)();
    int _framesBeforeTurn;
    int _frame = 1;
};

}  // namespace bench
