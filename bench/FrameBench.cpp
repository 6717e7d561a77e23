// One frame of the engine with N sprites, each running a sequence of a move, a rotation
// and a callback, repeated forever so the frame is in steady state.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

void BM_FrameStep(benchmark::State& state) {
    auto* director = eng::Director::getInstance();
    director->reset();
    auto* scene = eng::Scene::create();
    director->runWithScene(scene);
    director->stepFrame(1.0f / 60);
    long callbacks = 0;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* node = eng::Sprite::create();
        scene->addChild(node);
        node->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::MoveBy::create(0.5f, {10, 0}), eng::RotateBy::create(0.5f, 90),
                                   eng::CallFunc::create([&callbacks] { ++callbacks; })})));
    }
    director->stepFrame(1.0f / 60);
    for (auto _ : state) director->stepFrame(1.0f / 60);
    state.counters["actions"] = static_cast<double>(count);
    state.counters["per_action_ns"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(callbacks);
    director->reset();
}
BENCHMARK(BM_FrameStep)->Arg(1)->Arg(100)->Arg(1000);

}  // namespace
