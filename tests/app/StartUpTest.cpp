// Start-up: the init hook, the launch and its design space (again on a resize), the
// background and the foreground.
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/LumoUserData.h"
#include "tests/app/AppTest.h"
#include "tests/support/CaseName.h"

namespace {

eng::Director* director() { return eng::Director::getInstance(); }

// Everything the launch sets, from values it must overwrite. The settings store's key is
// set before the splash builds its pictures: the missing ones store their flag without
// complaint.
TEST_F(AppTest, LaunchSetsUpTheScreenTheStoresAndTheSoundThenRunsTheSplash) {
    LumoUserData::_raw.clear();
    CustomVar::dyNextPrev = 7;
    eng::GLView::setGLContextAttrs({.red = 5, .green = 6, .blue = 5, .alpha = 0, .depth = 16, .stencil = 0});
    director()->setAnimationInterval(1.0 / 30);
    director()->setDisplayStats(true);
    boot();

    EXPECT_THAT(eng::Log::lines(), ::testing::Contains("main: tiko_application_init"));
    EXPECT_EQ(eng::GLView::getGLContextAttrs(), eng::GLContextAttrs({8, 8, 8, 8, 24, 8}));
    ASSERT_NE(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getOpenGLView()->getTitle(), "Tiko Tarmolin");
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    EXPECT_GT(LumoUserData::_raw.size(), 4u);
    EXPECT_FALSE(eng::Log::contains("assetLoaded not stored"));
    EXPECT_EQ(player->maxEffectStreams(), 15);
    EXPECT_EQ(CustomVar::dyNextPrev, 0);
    // The first screen, with no transition in front of it.
    EXPECT_EQ(runningScene()->screenName(), "SceneSplash");
}

TEST_F(AppTest, AViewThatExistsStaysInUse) {
    eng::GLView* view = eng::GLView::create("already here");
    director()->setOpenGLView(view);
    boot();
    EXPECT_EQ(director()->getOpenGLView(), view);
    EXPECT_EQ(view->getTitle(), "already here");
}

struct Screen {
    const char* name;
    eng::Size pixels;
    eng::Vec2 winSize;
    eng::Vec2 relativeSize;
    eng::ResolutionPolicy policy;
    eng::Vec2 visibleOrigin;  // the design point at the screen's bottom left
};

using P = eng::ResolutionPolicy;

class DesignSpaceTest : public AppTest, public ::testing::WithParamInterface<Screen> {
protected:
    static void expectLaidOutFor(const Screen& screen) {
        EXPECT_EQ(GlobalVar::winSize, screen.winSize);
        EXPECT_EQ(GlobalVar::relativeSize, screen.relativeSize);
        EXPECT_EQ(director()->getOpenGLView()->getResolutionPolicy(), screen.policy);
        EXPECT_TRUE(director()->getVisibleOrigin().equals(screen.visibleOrigin, 1e-3f));
        // The close buttons on the right-hand side, at x 970, are on the screen.
        EXPECT_LT(director()->getOpenGLView()->designToView({970, 384}).x, screen.pixels.width);
    }
};

// Full height everywhere; wider than 4:3 the whole width shows too, with bars; narrower,
// the 1024-point layout is cut at both sides.
TEST_P(DesignSpaceTest, KeepsTheFullHeightAndShowsTheWholeWidthOnWideScreens) {
    const Screen& screen = GetParam();
    eng::GLView::setDefaultFrameSize(screen.pixels);
    boot();
    expectLaidOutFor(screen);
}

// Resized from a screen of the other kind (4:3 for a wide one, wide for the others), it is
// laid out as a screen started at its size.
TEST_P(DesignSpaceTest, AResizedScreenIsLaidOutAsOneStartedAtItsSize) {
    const Screen& screen = GetParam();
    eng::GLView::setDefaultFrameSize(screen.policy == P::SHOW_ALL ? eng::Size{1024, 768} : eng::Size{1920, 1080});
    boot();
    director()->getOpenGLView()->setFrameSize(screen.pixels.width, screen.pixels.height);
    eng::Application::getInstance()->applicationScreenSizeChanged(static_cast<int>(screen.pixels.width),
                                                                  static_cast<int>(screen.pixels.height));
    expectLaidOutFor(screen);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DesignSpaceTest,
    ::testing::Values(Screen{"FourByThree", {1024, 768}, {1024, 768}, {0, 0}, P::FIXED_HEIGHT, {0, 0}},
                      Screen{"FourByThreeLarge", {2048, 1536}, {1024, 768}, {0, 0}, P::FIXED_HEIGHT, {0, 0}},
                      Screen{"SixteenByNine", {1920, 1080}, {1024, 768}, {0, 0}, P::SHOW_ALL, {0, 0}},
                      Screen{"SixteenByTen", {1280, 800}, {1024, 768}, {0, 0}, P::SHOW_ALL, {0, 0}},
                      Screen{"FiveByFour", {1280, 1024}, {960, 768}, {-32, 0}, P::FIXED_HEIGHT, {32, 0}}),
    test::NamedBy<&Screen::name>());

struct Switches {
    const char* name;
    bool effects;
    bool music;
};

class ForegroundTest : public AppTest, public ::testing::WithParamInterface<Switches> {};

// The background pauses everything; the foreground resumes only what is switched on. The
// trace tells both of the effects and of the music.
TEST_P(ForegroundTest, PausesEverythingAndResumesWhatIsSwitchedOn) {
    const Switches& on = GetParam();
    boot();
    const int effect = eng::AudioEngine::playEffect("sfx/any.ogg");
    LumoAudio::playBackgroundMusic("sfx/theme", true);
    eng::UserDefault::getInstance().setBoolForKey("EFFECT", on.effects);
    eng::UserDefault::getInstance().setBoolForKey("MUSIC", on.music);
    eng::Application* app = eng::Application::getInstance();
    const size_t before = trace.size();

    app->applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(eng::AudioEngine::getEffectState(effect), eng::EffectState::Paused);
    EXPECT_EQ(player->musicState(), eng::MusicState::Paused);

    app->applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(eng::AudioEngine::getEffectState(effect),
              on.effects ? eng::EffectState::Playing : eng::EffectState::Paused);
    EXPECT_EQ(player->musicState(), on.music ? eng::MusicState::Playing : eng::MusicState::Paused);

    std::vector<std::string> heard{"effects_pause_all", "music_pause"};
    if (on.effects) heard.push_back("effects_resume_all");
    if (on.music) heard.push_back("music_resume");
    std::vector<std::string> traced;
    for (size_t i = before; i < trace.size(); ++i) traced.push_back(trace[i].event);
    EXPECT_EQ(traced, heard);
}

INSTANTIATE_TEST_SUITE_P(Switches, ForegroundTest,
                         ::testing::Values(Switches{"BothOn", true, true}, Switches{"EffectsOff", false, true},
                                           Switches{"MusicOff", true, false}, Switches{"BothOff", false, false}),
                         test::NamedBy<&Switches::name>());

}  // namespace
