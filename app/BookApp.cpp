/*
 * Starts the book on the engine and keeps the frame loop and the sound in step with the app's
 * trips to the background. Launch and a change of screen size share one path: the design
 * resolution is set first, then the window size that results from it is stored in GlobalVar. The
 * splash screen comes last, when the settings, the sound and the map of destinations are ready.
 */
#include "app/BookApp.h"

#include <string>

#include "app/ScreenTable.h"
#include "config/Config.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/LumoUserData.h"
#include "shell/SceneSplash.h"

const eng::Size BookApp::designSize{1024, 768};

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr int kMaxEffectStreams = 15;

// Full height on every screen; a screen wider than 4:3 shows the whole width as well,
// with bars beside it, so nothing of the 1024-point layout is cut.
void setDesignResolution(eng::GLView* view) {
    const eng::Size& design = BookApp::designSize;
    view->setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::FIXED_HEIGHT);
    // The width is read back after the first policy is in force. With the height held at 768, a
    // 16:9 screen is about 1365 points wide, more than 1024, so it changes to SHOW_ALL.
    if (eng::Director::getInstance()->getWinSize().width > design.width)
        view->setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::SHOW_ALL);
}

void storeWindowSize(const eng::Size& window) {
    const eng::Size& design = BookApp::designSize;
    GlobalVar::winSize = {window.width, window.height};
    // Half of what the window has beyond the design space on each axis: 0 at 1024 wide, -32 at
    // 960.
    GlobalVar::relativeSize = {(window.width - design.width) * 0.5f, (window.height - design.height) * 0.5f};
}

}  // namespace

void BookApp::initGLContextAttrs() {
    eng::GLView::setGLContextAttrs({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool BookApp::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // A view that is already set is kept.
    if (!director->getOpenGLView()) director->setOpenGLView(eng::GLView::create(std::string(config::kWindowTitle)));
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);
    setDesignResolution(director->getOpenGLView());
    storeWindowSize(director->getWinSize());
    LumoUserData::init();
    LumoAudio::setMaxStream(kMaxEffectStreams);
    CustomVar::dyNextPrev = 0;
    Destinations::install(screenTable());
    director->runWithScene(SceneSplash::scene());
    return true;
}

void BookApp::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    LumoAudio::pauseAllEffects();
    LumoAudio::pauseBackgroundMusic();
}

// The new size is taken from the director, not from the arguments. Without a view there is nothing
// to lay out yet, and launch does the same two steps.
void BookApp::applicationScreenSizeChanged(int, int) {
    eng::Director* director = eng::Director::getInstance();
    if (!director->getOpenGLView()) return;
    setDesignResolution(director->getOpenGLView());
    storeWindowSize(director->getWinSize());
}

void BookApp::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    if (LumoAudio::isEffectEnabled()) LumoAudio::resumeAllEffects();
    if (LumoAudio::isMusicEnabled()) LumoAudio::resumeBackgroundMusic();
}
