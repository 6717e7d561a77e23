// One installer for every kind of backend: a kind left out is its headless default, a fresh
// one each time; the installed set is readable; the engine keeps each one until replaced.
#include "engine/platform/Backends.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessRenderer.h"
#include "engine/backends/headless/HeadlessSystemBrowser.h"
#include "engine/backends/headless/HeadlessWebViews.h"
#include "engine/backends/headless/RecordingAudioBackend.h"
#include "engine/backends/headless/RecordingMessageBox.h"
#include "engine/platform/AudioEngine.h"

namespace {

template <typename Headless, typename Kind>
bool asGivenOrHeadless(const std::shared_ptr<Kind>& now, const std::shared_ptr<Kind>& given) {
    return given ? now == given : dynamic_cast<Headless*>(now.get()) != nullptr;
}

// Each kind installed now is the one given, or its headless default where none was.
bool installedAsGiven(const eng::Backends& given) {
    const eng::Backends now = eng::installedBackends();
    return asGivenOrHeadless<eng::RecordingAudioBackend>(now.audio, given.audio) &&
           asGivenOrHeadless<eng::RecordingMessageBox>(now.messageBoxes, given.messageBoxes) &&
           asGivenOrHeadless<eng::HeadlessRenderer>(now.renderer, given.renderer) &&
           asGivenOrHeadless<eng::HeadlessWebViews>(now.webViews, given.webViews) &&
           asGivenOrHeadless<eng::HeadlessSystemBrowser>(now.systemBrowser, given.systemBrowser) &&
           now.windowed == given.windowed;
}

class BackendsTest : public ::testing::Test {
protected:
    void TearDown() override { eng::installBackends(); }
};

TEST_F(BackendsTest, EachKindIsTheOneGivenOrItsHeadlessDefault) {
    struct Row {
        std::string name;
        eng::Backends given;
    };
    const Row rows[] = {
        {"nothing", {}},
        {"sound", {.audio = std::make_shared<eng::RecordingAudioBackend>()}},
        {"message boxes", {.messageBoxes = std::make_shared<eng::RecordingMessageBox>()}},
        {"renderer", {.renderer = std::make_shared<eng::HeadlessRenderer>()}},
        {"web views", {.webViews = std::make_shared<eng::HeadlessWebViews>()}},
        {"system browser", {.systemBrowser = std::make_shared<eng::HeadlessSystemBrowser>()}},
        {"windowed", {.windowed = true}},
        {"every kind",
         {std::make_shared<eng::RecordingAudioBackend>(), std::make_shared<eng::RecordingMessageBox>(),
          std::make_shared<eng::HeadlessRenderer>(), std::make_shared<eng::HeadlessWebViews>(),
          std::make_shared<eng::HeadlessSystemBrowser>(), true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        eng::installBackends(row.given);
        EXPECT_TRUE(installedAsGiven(row.given));
    }
}

TEST_F(BackendsTest, TheHeadlessRecordersAreFreshEachTime) {
    eng::installBackends();
    const eng::Backends before = eng::installedBackends();
    eng::installBackends();
    const eng::Backends after = eng::installedBackends();
    EXPECT_NE(after.audio, before.audio);
    EXPECT_NE(after.messageBoxes, before.messageBoxes);
}

// A replaced sound player goes at once, even one the engine has played on (a real one holds the sound device).
TEST_F(BackendsTest, TheEngineKeepsABackendUntilItIsReplaced) {
    auto player = std::make_shared<eng::RecordingAudioBackend>();
    const std::weak_ptr<eng::RecordingAudioBackend> kept = player;
    eng::installBackends({.audio = std::move(player)});
    eng::AudioEngine::playEffect("a");
    EXPECT_FALSE(kept.expired());
    eng::installBackends();
    EXPECT_TRUE(kept.expired());
}

}  // namespace
