// The scrambled settings store's scrambler and unscrambler on a 100-byte value, and a
// sound effect played by name (root look-up in the store, existence check, switch).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/AudioBackend.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/LumoUserData.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

const std::string kValue(100, 'v');

// Plays nothing and keeps nothing, so only the app's side is measured.
class SilentBackend : public eng::AudioBackend {
public:
    bool playEffect(int, const eng::EffectRequest&) override { return true; }
    void stopEffect(int) override {}
    void pauseEffect(int) override {}
    void resumeEffect(int) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    eng::EffectState effectState(int) const override { return eng::EffectState::Unknown; }
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    void setMaxEffectStreams(int) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    eng::MusicState musicState() const override { return eng::MusicState::None; }
    void setMusicVolume(float) override {}
    float musicVolume() const override { return 1; }
    void end() override {}
};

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
    fixtures::TempDir temp;
    fixtures::writeEmptySound(temp.file("assets/sfx/touch.ogg"));
    eng::FileUtils::getInstance().setSearchPath(temp.file("assets/"));
    eng::FileUtils::getInstance().setWritablePath(temp.file("data/"));
    eng::UserDefault::reload();
    eng::AudioEngine::setBackend(std::make_shared<SilentBackend>());
    LumoUserData::init();
    LumoRes::respath.clear();

    for (auto _ : state) benchmark::DoNotOptimize(LumoAudio::playEffect("sfx/touch", 1.0f, false, false));

    eng::AudioEngine::setBackend(nullptr);
    eng::FileUtils::getInstance().setSearchPath("");
    eng::FileUtils::getInstance().setWritablePath("");
    eng::UserDefault::reload();
}
BENCHMARK(BM_PlayEffect);

}  // namespace
