/*
 * Points the engine's shared file and settings state at one asset root and a scratch folder, then
 * steps screens through the shared director. Each run ends with a reset and a drained pool, before
 * the next screen is built.
 */
#include "tools/placeholders/book/ScreenRuns.h"

#include <filesystem>

#include "app/ScreenTable.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/CustomVar.h"
#include "services/LumoUserData.h"

namespace placeholders {

ScreenRuns::ScreenRuns(const std::string& root) {
    namespace fs = std::filesystem;
    auto& files = eng::FileUtils::getInstance();
    files.setSearchPath(fs::absolute(root).string());
    _scratch = (fs::absolute(root) / ".screen-runs").string();
    std::error_code ec;
    fs::create_directories(_scratch, ec);
    // Set before the reload and init below, so that stored settings are looked for in the scratch
    // folder.
    files.setWritablePath(_scratch + "/");
    eng::UserDefault::reload();
    LumoUserData::init();
    CustomVar::autoPlay = true;
    CustomVar::playVoice = true;
    Destinations::install(screenTable());
}

ScreenRuns::~ScreenRuns() {
    std::error_code ec;
    std::filesystem::remove_all(_scratch, ec);
}

void ScreenRuns::run(Destination screen, double seconds, const std::function<void(eng::Scene*)>& built,
                     const std::function<bool(double now)>& goOn) {
    eng::Scene* scene = Destinations::exists(screen) ? Destinations::scene(screen) : nullptr;
    if (!scene) return;
    built(scene);
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(scene);
    // Time is counted in frames, not read from a clock: 3 seconds are about 180 steps, however
    // long they take.
    for (double now = 0; now < seconds && goOn(now); now += kFrame) director->stepFrame(static_cast<float>(kFrame));
    director->reset();
    eng::AutoreleasePool::drain();
}

}  // namespace placeholders
