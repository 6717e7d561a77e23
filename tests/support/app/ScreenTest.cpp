/*
 * Gives each test a world of its own and answers questions about what happened in it. SetUp points
 * file lookup at the fixture's temporary folders, installs the recording player and message box,
 * resets the services and only then starts collecting trace events. The queries work on two
 * records: events and currentScreen read the trace, while effectPaths and played read the player.
 * TearDown undoes the global settings, since they outlive the fixture.
 */
#include "tests/support/app/ScreenTest.h"

#include <algorithm>
#include <filesystem>

#include "app/ScreenTable.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Application.h"
#include "engine/platform/Backends.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/LumoUserData.h"
#include "services/screen/Destinations.h"

namespace test {
namespace {
// The services' shared state as a fresh run has it.
void resetSharedState() {
    // Runs before and after every test, so a switch one test turns on, such as autoPlay, does not
    // reach the next.
    CustomVar::autoPlay = false;
    CustomVar::playVoice = false;
    CustomVar::showNaration = true;
    CustomVar::dyNextPrev = 0;
    GlobalVar::language = 0;
    GlobalVar::resultsGame = 0;
    GlobalVar::resultsType = 0;
    GlobalVar::resultsStar = 0;
    GlobalVar::resultsScore = 0;
    LumoAudio::_autoLanguage = true;
    LumoUserData::_raw.clear();
    LumoRes::respath.clear();
}

// Counts down skip over the matches on the way.
eng::Sprite* findPicture(eng::Node* node, const std::string& name, int& skip) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
        const eng::Texture2D* texture = sprite->getTexture();
        // The slash makes the whole file name match: "Apel.png" does not find "BigApel.png". The
        // count drops only on a match, so with skip 1 the first match lowers it to 0 and the
        // second is returned.
        if (texture && texture->getPath().ends_with("/" + name) && skip-- == 0) return sprite;
    }
    for (eng::Node* child : node->getChildren())
        if (eng::Sprite* found = findPicture(child, name, skip)) return found;
    return nullptr;
}
}  // namespace

std::string TraceEvent::field(const std::string& key) const {
    for (const auto& [k, v] : fields) {
        if (k != key) continue;
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        if (auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
        // std::to_string writes six decimals, so 0.5 reads as "0.500000".
        if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
        return std::get<bool>(v) ? "true" : "false";
    }
    return {};
}

void ScreenTest::SetUp() {
    EngineTest::SetUp();
    std::filesystem::create_directories(assets());
    auto& files = eng::FileUtils::getInstance();
    files.setSearchPath(assets());
    files.setWritablePath(data());
    eng::UserDefault::reload();
    // A drawing test's screen, made before, keeps its renderer.
    eng::installBackends(
        {.audio = player, .messageBoxes = messageBoxes, .renderer = eng::installedBackends().renderer});
    eng::Application::clearOpenedUrls();
    resetSharedState();
    Destinations::install(screenTable());
    LumoUserData::init();
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Events emitted by the steps above are not recorded.
    eng::Trace::setSink([this](const std::string& event, const eng::TraceFields& fields) {
        trace.push_back({event, fields});
    });
    eng::Log::clear();
}

void ScreenTest::TearDown() {
    // Goes first, while the sink and the recording backends are still in place.
    EngineTest::TearDown();
    eng::Trace::setSink({});
    eng::installBackends();
    resetSharedState();
    // Puts back rows a test has pointed at its own scenes.
    Destinations::install(screenTable());
    auto& files = eng::FileUtils::getInstance();
    files.setSearchPath("");
    files.setWritablePath("");
    eng::UserDefault::reload();
}

void ScreenTest::addPicture(const std::string& name, int width, int height) const {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(fixtures::writePng(assets() + "gfx/" + name, width, height));
}

void ScreenTest::addSound(const std::string& name) const {
    ASSERT_TRUE(fixtures::writeEmptySound(assets() + name + ".ogg"));
}

void ScreenTest::addPlaceholders(const placeholders::AssetSet& set) const {
    std::string error;
    ASSERT_TRUE(placeholders::write(assets(), set, &error)) << error;
}

std::vector<TraceEvent> ScreenTest::events(const std::string& event) const {
    std::vector<TraceEvent> found;
    for (const auto& e : trace)
        if (e.event == event) found.push_back(e);
    return found;
}

std::vector<std::string> ScreenTest::effectPaths() const {
    std::vector<std::string> paths;
    for (const auto& e : player->effects()) paths.push_back(e.request.path);
    return paths;
}

int ScreenTest::played(const std::string& sound) const {
    const std::vector<std::string> paths = effectPaths();
    // Compares path endings without requiring a slash in front, so a shortened name counts every
    // sound that ends in it.
    return static_cast<int>(
        std::count_if(paths.begin(), paths.end(), [&](const std::string& p) { return p.ends_with(sound + ".ogg"); }));
}

eng::Sprite* ScreenTest::pictureUnder(eng::Node* root, const std::string& name, int nth) {
    return findPicture(root, name, nth);
}

// Measures the director's total time, not time since the call; a moment already past steps no
// frame. The small tolerance keeps rounding in the summed frame times from costing an extra frame.
void ScreenTest::at(double seconds) {
    while (eng::Director::getInstance()->getTotalTime() < seconds - 1e-6) frames(1);
}

std::string ScreenTest::currentScreen() const {
    // Searches from the newest event back, so clearing the trace also forgets the current screen.
    for (auto it = trace.rbegin(); it != trace.rend(); ++it)
        if (it->event == "scene") return it->field("name");
    return {};
}

}  // namespace test
