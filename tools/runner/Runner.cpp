/*
 * Runs the app from start-up to teardown around a single frame loop. run() opens the display and
 * installs its backends, launches the app, then repeats a frame: window events, script events due,
 * monkey events, the checks that end the run, and the director's main loop. Script and monkey
 * input both pass through apply(), which turns an event into dispatcher, application or web view
 * calls, or a screenshot. App time is the frame number times the animation interval, not a reading
 * of the wall clock. Backends go in before the launch and are replaced after the director's reset.
 */
#include "tools/runner/Runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/backends/sdl/MixerAudioBackend.h"
#include "engine/backends/sdl/StandInWebPages.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/WebView.h"
#include "engine/platform/Application.h"
#include "engine/platform/Backends.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// The app library's start-up hook, as the platform glue calls it when the library loads.
extern "C" void tiko_application_init(void* env) __attribute__((weak));

namespace runner {

Runner::Runner(Options options, std::vector<ScriptEvent> script)
    : _options(std::move(options)), _script(std::move(script)) {}

void Runner::launch() {
    // Comes before the start-up hook and the launch, so that random draws made there repeat as
    // well.
    if (_options.seed) eng::seedRandom(*_options.seed);
    eng::GLView::setDefaultFrameSize(_options.frame);
    // The symbol is weak: its address is null when no linked library defines it, and the hook is
    // then skipped.
    if (tiko_application_init) tiko_application_init(nullptr);
    eng::Application* app = eng::Application::getInstance();
    if (!app) {
        eng::log("no application object; running an empty scene");
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        return;
    }
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
}

bool Runner::apply(const ScriptEvent& event) {
    using K = ScriptEvent::Kind;
    eng::Director* director = eng::Director::getInstance();
    eng::EventDispatcher* input = director->getEventDispatcher();
    eng::GLView* view = director->getOpenGLView();
    const eng::Vec2 pixel = view ? view->designToView(event.at) : event.at;
    switch (event.kind) {
        case K::Tap: {
            // Began and ended in the same frame; the result says only whether the begin was taken.
            const bool taken = input->touchBegan(event.finger, event.at, pixel);
            input->touchEnded(event.finger, event.at, pixel);
            return taken;
        }
        case K::Down:
            return input->touchBegan(event.finger, event.at, pixel);
        case K::Move:
            input->touchMoved(event.finger, event.at, pixel);
            break;
        case K::Up:
            input->touchEnded(event.finger, event.at, pixel);
            break;
        case K::Cancel:
            input->touchCancelled(event.finger, event.at, pixel);
            break;
        case K::Back:
        case K::Key: {
            auto key = event.kind == K::Back ? eng::KeyCode::BACK : static_cast<eng::KeyCode>(event.key);
            input->keyPressed(key);
            input->keyReleased(key);
            break;
        }
        case K::Pause:
            if (auto* app = eng::Application::getInstance()) app->applicationDidEnterBackground();
            break;
        case K::Resume:
            if (auto* app = eng::Application::getInstance()) app->applicationWillEnterForeground();
            break;
        case K::Shot:
            shoot(event.file);
            break;
        case K::WebStart:
        case K::WebFinish:
        case K::WebFail: {
            auto views = eng::WebView::active();
            if (views.empty()) {
                eng::log("no web view is showing; '%s' ignored", event.url.c_str());
                break;
            }
            // The page's events reach every view on screen; a handler may detach one.
            for (eng::WebView* webView : views) {
                // Keeps the view alive until its handler returns, even if the handler lets go of
                // it.
                webView->retain();
                if (event.kind == K::WebStart)
                    webView->fireShouldStart(event.url);
                else if (event.kind == K::WebFinish)
                    webView->fireFinished(event.url);
                else
                    webView->fireFailed(event.url);
                webView->release();
            }
            break;
        }
    }
    return false;
}

void Runner::openDisplay() {
    const int width = static_cast<int>(_options.frame.width), height = static_cast<int>(_options.frame.height);
    eng::Backends platform;
    if (!_options.headless) {
        std::string why;
        _window = eng::SdlWindow::open(width, height, &why);
        // The options still say windowed after a failed open, so inRealTime() stays true and the
        // run is paced by the clock.
        if (!_window)
            std::fprintf(stderr,
                         "tiko: no display (%s); running headless in real time (Ctrl-C stops it, --trace prints "
                         "what happens)\n",
                         why.c_str());
    }
    if (_window) {
        platform = _window->backends();
        platform.webViews = std::make_shared<eng::StandInWebPages>(true);
        std::string noSound;
        platform.audio = eng::MixerAudioBackend::open(&noSound);
        if (!platform.audio) std::fprintf(stderr, "tiko: no sound (%s); sounds are only recorded\n", noSound.c_str());
    } else if (std::any_of(_script.begin(), _script.end(),
                           [](const ScriptEvent& e) { return e.kind == ScriptEvent::Kind::Shot; })) {
        // Made only when the script asks for a screenshot; if creation fails the run goes on and
        // shoot() records the miss.
        _canvas = eng::OffscreenCanvas::create(width, height);
        if (_canvas) {
            platform = _canvas->backends();
            // Without a window the pages do not finish loading by themselves: the script says when.
            platform.webViews = std::make_shared<eng::StandInWebPages>(false);
        }
    }
    // Headless runs without screenshots keep the bare web view, whose events only the script fires.
    eng::installBackends(std::move(platform));
}

void Runner::shoot(const std::string& file) {
    bool saved = false;
    if (_window) {
        saved = _window->savePng(file);
    } else if (_canvas) {
        // The loop presents only a window, so the canvas has to be drawn at the moment of the
        // shot.
        _canvas->drawRunningScene();
        saved = _canvas->savePng(file);
    }
    if (saved) return;
    eng::log("screenshot %s not written", file.c_str());
    _shotNotWritten = true;
}

int Runner::run() {
    openDisplay();
    launch();
    if (_window) {
        eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
        _window->show(view ? view->getTitle() : "tiko");
    }
    eng::Director* director = eng::Director::getInstance();
    // Read once after launch(), so an interval the app sets at start-up counts and a later change
    // does not.
    const double frame = director->getAnimationInterval();
    const bool paced = _options.inRealTime();
    auto wallStart = std::chrono::steady_clock::now();
    size_t next = 0;
    int code = 0;
    for (unsigned long n = 0;; ++n) {
        // Multiplied rather than summed, so rounding errors do not pile up over a long run. At
        // 1/60 s a frame, n = 90 gives 1.5 s.
        _time = n * frame;
        if (_window) _window->pollEvents();
        while (next < _script.size() && _script[next].time <= _time + 1e-9) apply(_script[next++]);
        if (_monkey) {
            for (const ScriptEvent& event : _monkey->eventsDue(_time, director->getRunningScene())) {
                const bool taken = apply(event);
                // Only events that begin a touch are reported back, with whether the screen took
                // them.
                if (event.kind == ScriptEvent::Kind::Down || event.kind == ScriptEvent::Kind::Tap)
                    _monkey->touchBegan(_time, event.at, taken);
            }
        }
        // Tested after the input and before the main loop, so an app ended by this frame's input
        // gets no further frame.
        if (director->isEnded()) {
            eng::Trace::emit("exit");
            break;
        }
        // The tolerance is for products that land just below the limit. Script events due at the
        // limit have already been applied, but no main loop follows them; --seconds 0 stops before
        // the first one.
        if (_options.seconds && _time >= *_options.seconds - 1e-9) break;
        if (_monkey && _monkey->finished()) break;
        if (_monkey && _monkey->lockedUp(_time)) {
            std::fprintf(stderr, "tiko: locked up at %.3f s: %s took no touch for %.0f s\n", _time,
                         _monkey->currentScreen().c_str(), Monkey::kLockUpSeconds);
            code = kLockedUp;
            break;
        }
        director->mainLoop();
        if (_window) _window->present();
        // An absolute deadline: after a slow frame the following ones sleep less, or not at all,
        // until the run has caught up.
        if (paced) std::this_thread::sleep_until(wallStart + std::chrono::duration<double>((n + 1) * frame));
    }
    director->reset();
    // After the reset, so that render textures going away tell the renderer they were drawn by.
    eng::installBackends();
    // The installed backends came from the window or the canvas, so these are destroyed only after
    // the installBackends() call above.
    _window.reset();
    _canvas.reset();
    // A lock-up outranks a missing screenshot: both together give 3.
    return code == 0 && _shotNotWritten ? kShotNotWritten : code;
}

}  // namespace runner
