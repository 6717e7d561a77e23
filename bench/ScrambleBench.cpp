// The scrambled settings store's scrambler and unscrambler on a 100-byte value, and a
// sound effect played by name (root look-up in the store, existence check, switch).
#include <benchmark/benchmark.h>

#include "bench/AppEnvironment.h"
#include "services/LumoAudio.h"
#include "services/LumoUserData.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

const std::string kValue(100, 'v');

void BM_ScrambleValue(benchmark::State& state) {
    LumoUserData::_setKey();
    for (auto _ : state) benchmark::DoNotOptimize(LumoUserData::_EncryptString(kValue, false));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kValue.size()));
}
BENCHMARK(BM_ScrambleValue);

void BM_UnscrambleValue(benchmark::State& state) {
    LumoUserData::_setKey();
    const std::string scrambled = LumoUserData::_EncryptString(kValue, false);
    for (auto _ : state) benchmark::DoNotOptimize(LumoUserData::_DecryptString(scrambled));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kValue.size()));
}
BENCHMARK(BM_UnscrambleValue);

void BM_PlayEffect(benchmark::State& state) {
    bench::AppEnvironment app;
    fixtures::writeEmptySound(app.assets() + "sfx/touch.ogg");
    for (auto _ : state) benchmark::DoNotOptimize(LumoAudio::playEffect("sfx/touch", 1.0f, false, false));
}
BENCHMARK(BM_PlayEffect);

}  // namespace
