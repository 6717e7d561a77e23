/*
 * Sets up process-wide state for app code: folders first, then the settings store, the silent
 * player, a reset engine, and last the app's own key, resource path and screen table. The
 * destructor undoes the engine's share. Since the state is shared, two of these objects must not
 * overlap: the first to go would clear the paths and player under the other.
 */
#include "bench/AppEnvironment.h"

#include <filesystem>
#include <memory>

#include "app/ScreenTable.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/Backends.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/LumoRes.h"
#include "services/LumoUserData.h"

namespace bench {
namespace {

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
    // Stays None even after playMusic, so code that asks never sees music running.
    eng::MusicState musicState() const override { return eng::MusicState::None; }
    void setMusicVolume(float) override {}
    float musicVolume() const override { return 1; }
    void end() override {}
};

}  // namespace

AppEnvironment::AppEnvironment() {
    std::filesystem::create_directories(assets());
    eng::FileUtils::getInstance().setSearchPath(assets());
    eng::FileUtils::getInstance().setWritablePath(_temp.file("data/"));
    eng::UserDefault::reload();
    eng::installBackends({.audio = std::make_shared<SilentBackend>()});
    eng::Director::getInstance()->reset();
    LumoUserData::init();
    // A static: a path left by an earlier benchmark in the process would carry over.
    LumoRes::respath.clear();
    Destinations::install(screenTable());
}

AppEnvironment::~AppEnvironment() {
    // _temp is destroyed only after this body, so the engine lets go of its folders first.
    eng::Director::getInstance()->reset();
    eng::installBackends();
    eng::FileUtils::getInstance().setSearchPath("");
    eng::FileUtils::getInstance().setWritablePath("");
    eng::UserDefault::reload();
    eng::Log::clear();
}

}  // namespace bench
