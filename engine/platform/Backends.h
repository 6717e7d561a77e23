#pragma once
// The platform's backends, one of each kind, installed together in one call: whoever brings
// a platform up (the runner's window, a test) installs its set, and installBackends() puts
// the headless set back. Each kind's interface is in this folder; its headless default is in
// engine/backends/headless. The engine holds each backend installed until it is replaced.
#include <memory>

namespace eng {

class AudioBackend;
class MessageBoxBackend;
class RenderBackend;
class SystemBrowserBackend;
class WebViewBackend;

struct Backends {
    // Sounds (AudioEngine); headless, recorded.
    std::shared_ptr<AudioBackend> audio = nullptr;
    // Message boxes (MessageBox); headless, recorded.
    std::shared_ptr<MessageBoxBackend> messageBoxes = nullptr;
    // Draws the render textures of app code (RenderTexture); headless, nothing is drawn and
    // each keeps only its record of what was drawn.
    std::shared_ptr<RenderBackend> renderer = nullptr;
    // The pages of web views; headless, none: whoever plays the browser fires their events.
    std::shared_ptr<WebViewBackend> webViews = nullptr;
    // Links opened outside the app (Application::openURL); headless, none, each counted opened.
    std::shared_ptr<SystemBrowserBackend> systemBrowser = nullptr;
    // Views made from now on (GLView) are desktop windows, which take any shape where a
    // device is held landscape.
    bool windowed = false;
};

// Every kind at once; each one left null is its headless default, a fresh one, not the one
// installed before (to change one kind, start from installedBackends()).
void installBackends(Backends backends = {});
// The backends installed now, none null. Any thread may ask.
Backends installedBackends();

}  // namespace eng
