// Reading the stand-in skeleton (50 bones and slots, 10 animations, its atlas) and a
// sprite sheet of 200 frames, from files in a temporary asset root.
#include <benchmark/benchmark.h>

#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

// Passed to both the atlas and the JSON fixture, so the two files describe the same number of
// bones.
constexpr int kBones = 50;
constexpr int kFrames = 200;

// Points the engine's file look-up at a temporary directory while one benchmark runs. The
// destructor body runs before temp is destroyed, so the shared caches are emptied and the search
// path is cleared first.
class AssetRoot {
public:
    AssetRoot() { eng::FileUtils::getInstance().setSearchPath(temp.path()); }
    ~AssetRoot() {
        eng::SpriteFrameCache::getInstance().removeSpriteFrames();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPath("");
    }
    fixtures::TempDir temp;
};

void BM_ReadSkeleton(benchmark::State& state) {
    AssetRoot root;
    fixtures::writePng(root.temp.file("spine/hero.png"), 256, 256);
    fixtures::writeFile(root.temp.file("spine/hero.atlas"), fixtures::skeletonAtlas("hero.png", kBones));
    fixtures::writeFile(root.temp.file("spine/hero.json"), fixtures::skeletonJson(kBones, 10));
    for (auto _ : state) {
        auto atlas = eng::SkeletonAtlas::createFromFile("spine/hero.atlas");
        // The loader takes a raw pointer from atlas, so atlas is declared first and outlives both
        // loader and reader.
        eng::AttachmentLoader loader(atlas.get());
        eng::SkeletonJson reader(&loader);
        reader.setScale(0.5f);
        auto data = reader.readSkeletonDataFile("spine/hero.json");
        if (!data) state.SkipWithError(reader.getError().c_str());
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_ReadSkeleton)->Unit(benchmark::kMicrosecond);

void BM_ReadSpriteSheet(benchmark::State& state) {
    AssetRoot root;
    std::vector<fixtures::SheetFrame> frames;
    // Sixteen 64-pixel cells fill a 1024-pixel row: frame 17 lands at (64, 64) and frame 199 at
    // (448, 768), inside the 1024 by 1024 picture.
    for (int i = 0; i < kFrames; ++i)
        frames.push_back({"frame" + std::to_string(i) + ".png", i % 16 * 64, i / 16 * 64, 64, 64});
    fixtures::writeFile(root.temp.file("tpack/menu.plist"), fixtures::sheetPlist(frames));
    fixtures::writePng(root.temp.file("tpack/menu.png"), 1024, 1024);
    auto& cache = eng::SpriteFrameCache::getInstance();
    for (auto _ : state) {
        if (!cache.addSpriteFramesWithFile("tpack/menu.plist", "tpack/menu.png")) state.SkipWithError("not loaded");
        // Removal is untimed but needed, so that each pass adds the frames anew; the texture cache
        // is emptied only in the AssetRoot destructor.
        state.PauseTiming();
        cache.removeSpriteFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadSpriteSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
