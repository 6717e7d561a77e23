// Drawing: one frame of page 7 on the software renderer at 1024 x 768, against the 16.7 ms
// of a frame at 60 fps; and building page 7 with every picture decoded, against decoding
// the same pictures alone with stb_image.
#include <benchmark/benchmark.h>
#include <stb/stb_image.h>

#include <string>
#include <vector>

#include "bench/AppEnvironment.h"
#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/base/Ref.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/Backends.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "story/SceneRead07.h"
#include "tools/placeholders/PlaceholderAssets.h"

namespace {

void BM_DrawFrameOfPage7(benchmark::State& state) {
    bench::AppEnvironment app;
    placeholders::writeAll(app.assets());
    auto canvas = eng::OffscreenCanvas::create(1024, 768);
    // Works on a copy of the installed set and swaps only the renderer, since installing a set
    // with just a renderer would leave the audio member empty.
    eng::Backends drawing = eng::installedBackends();  // the app's silent sound stays
    drawing.renderer = canvas->backends().renderer;
    eng::installBackends(drawing);
    auto* director = eng::Director::getInstance();
    director->runWithScene(SceneRead07::scene());
    director->stepFrame(1.0f / 60);
    canvas->drawRunningScene();  // pictures decoded and uploaded once
    // The director isn't stepped here, so every iteration draws the same moment of the page and no
    // action or timer cost is counted.
    for (auto _ : state) canvas->drawRunningScene();
    // The inverted rate is time * 60 / iterations, the part of a 1/60 s frame that one drawing
    // takes: 1000 drawings in 5 s give 5 * 60 / 1000 = 0.3.
    state.counters["share_of_16.7ms"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The canvas is destroyed before app, so the scene and the canvas's renderer are let go here,
    // while the canvas still exists.
    director->reset();
    eng::installBackends({.audio = drawing.audio});
}
BENCHMARK(BM_DrawFrameOfPage7)->Unit(benchmark::kMillisecond);

// Each entry serves both as the texture cache's key and as the path for stb_image; assets must end
// in a slash, as nothing is put between the two parts.
std::vector<std::string> page7Pictures(const std::string& assets) {
    std::vector<std::string> files;
    for (const auto* set : {&placeholders::kStoryFrame, &placeholders::kPage7})
        for (const auto& picture : set->pictures) files.push_back(assets + picture.path);
    return files;
}

void BM_BuildPage7WithEveryPictureDecoded(benchmark::State& state) {
    bench::AppEnvironment app;
    placeholders::writeAll(app.assets());
    const std::vector<std::string> files = page7Pictures(app.assets());
    for (auto _ : state) {
        eng::Scene* scene = SceneRead07::scene();
        // Asking for the image makes decoding part of the timed work; a picture the build left out
        // of the cache is skipped.
        for (const std::string& file : files)
            if (eng::Texture2D* texture = eng::TextureCache::getInstance().getTextureForKey(file))
                benchmark::DoNotOptimize(texture->getImage());
        benchmark::DoNotOptimize(scene);
        // Teardown is untimed, but it must happen in each round: a texture still cached would
        // spare the next build its decoding.
        state.PauseTiming();
        eng::AutoreleasePool::drain();
        eng::Director::getInstance()->reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPage7WithEveryPictureDecoded)->Unit(benchmark::kMillisecond);

void BM_DecodePage7PicturesAlone(benchmark::State& state) {
    bench::AppEnvironment app;
    placeholders::writeAll(app.assets());
    const std::vector<std::string> files = page7Pictures(app.assets());
    for (auto _ : state) {
        for (const std::string& file : files) {
            int w = 0, h = 0, n = 0;
            // The 4 asks for four channels whatever the file holds, while n receives the file's
            // own count. A failed load gives null, which stbi_image_free accepts.
            unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
            benchmark::DoNotOptimize(pixels);
            stbi_image_free(pixels);
        }
    }
}
BENCHMARK(BM_DecodePage7PicturesAlone)->Unit(benchmark::kMillisecond);

}  // namespace
