// Building the screens beside the story on the stand-in assets: the parental gate, the
// settings panel, the web view of the maker's apps and the exit screen.
#include "bench/ScreenBench.h"
#include "shell/SceneBye.h"
#include "shell/SceneMore.h"
#include "shell/ScenePersetujuan.h"
#include "shell/SceneSetting.h"

namespace {

using bench::BM_BuildScene;

BENCHMARK(BM_BuildScene<ScenePersetujuan::scene>)
    ->Name("BM_BuildScene/ScenePersetujuan")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneSetting::scene>)->Name("BM_BuildScene/SceneSetting")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneMore::scene>)->Name("BM_BuildScene/SceneMore")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScene<SceneBye::scene>)->Name("BM_BuildScene/SceneBye")->Unit(benchmark::kMicrosecond);

}  // namespace
