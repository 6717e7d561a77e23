// Building pages 8 and 9 and the ending page on the stand-in assets, and the book read
// automatically through the runner, headless, as scripts/run would run it: the whole book
// from the page chooser to the hub (about 200 s of app time), and from page 8 on.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/AppEnvironment.h"
#include "bench/ScreenBench.h"
#include "engine/scene/Director.h"
#include "story/SceneRead08.h"
#include "story/SceneRead09.h"
#include "story/SceneTamat.h"
#include "tools/placeholders/PlaceholderAssets.h"
#include "tools/runner/Runner.h"
#include "tools/runner/Script.h"

namespace {

using bench::BM_BuildScene;

BENCHMARK(BM_BuildScene<SceneRead08::scene>)->Name("BM_BuildScene/SceneRead08")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneRead09::scene>)->Name("BM_BuildScene/SceneRead09")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneTamat::scene>)->Name("BM_BuildScene/SceneTamat")->Unit(benchmark::kMicrosecond);

// The script runs for `seconds` of app time per iteration. The process's peak resident
// memory is reported with it (the benchmark's own share included).
void BM_ReadAutomatically(benchmark::State& state, const char* scriptFile, double seconds) {
    bench::AppEnvironment app;
    placeholders::writeAll(app.assets());
    std::ifstream in(scriptFile);
    std::stringstream text;
    text << in.rdbuf();
    const runner::ScriptParse script = runner::parseScript(text.str());
    if (!script.error.empty()) return state.SkipWithError(script.error.c_str());
    runner::Options options;
    options.headless = true;
    options.seconds = seconds;
    options.assets = app.assets();
    for (auto _ : state) {
        runner::Runner reading(options, script.events);
        benchmark::DoNotOptimize(reading.run());
        state.PauseTiming();
        eng::Director::getInstance()->reset();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["app_seconds"] = seconds;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK_CAPTURE(BM_ReadAutomatically, WholeBook, TIKO_WHOLE_BOOK_SCRIPT, 205)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAutomatically, FromPage8, TIKO_LAST_PAGES_SCRIPT, 70)->Unit(benchmark::kMillisecond);

}  // namespace
