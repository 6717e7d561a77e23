#include "tools/runner/Runner.h"

#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/WebView.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// The app library's start-up hook, as the platform glue calls it when the library loads.
extern "C" void tiko_application_init(void* env) __attribute__((weak));

namespace runner {

Runner::Runner(Options options, std::vector<ScriptEvent> script)
    : _options(std::move(options)), _script(std::move(script)) {}

void Runner::launch() {
    if (_options.seed) eng::seedRandom(*_options.seed);
    eng::GLView::setDefaultFrameSize(_options.frame);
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

void Runner::apply(const ScriptEvent& event) {
    using K = ScriptEvent::Kind;
    eng::Director* director = eng::Director::getInstance();
    eng::EventDispatcher* input = director->getEventDispatcher();
    eng::GLView* view = director->getOpenGLView();
    const eng::Vec2 pixel = view ? view->designToView(event.at) : event.at;
    switch (event.kind) {
        case K::Tap:
            input->touchBegan(0, event.at, pixel);
            input->touchEnded(0, event.at, pixel);
            break;
        case K::Down: input->touchBegan(0, event.at, pixel); break;
        case K::Move: input->touchMoved(0, event.at, pixel); break;
        case K::Up: input->touchEnded(0, event.at, pixel); break;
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
                webView->retain();
                if (event.kind == K::WebStart) webView->fireShouldStart(event.url);
                else if (event.kind == K::WebFinish) webView->fireFinished(event.url);
                else webView->fireFailed(event.url);
                webView->release();
            }
            break;
        }
    }
}

int Runner::run() {
    launch();
    eng::Director* director = eng::Director::getInstance();
    const double frame = director->getAnimationInterval();
    const bool paced = !_options.headless;
    auto wallStart = std::chrono::steady_clock::now();
    size_t next = 0;
    for (unsigned long n = 0;; ++n) {
        _time = n * frame;
        while (next < _script.size() && _script[next].time <= _time + 1e-9) apply(_script[next++]);
        if (director->isEnded()) {
            eng::Trace::emit("exit");
            break;
        }
        if (_options.seconds && _time >= *_options.seconds - 1e-9) break;
        director->mainLoop();
        if (paced) std::this_thread::sleep_until(wallStart + std::chrono::duration<double>((n + 1) * frame));
    }
    director->reset();
    return 0;
}

}  // namespace runner
