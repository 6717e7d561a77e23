/*
 * Keeps one shared list of the views in the running scene and hands page loads to the installed
 * web view backend; page events come back through the fire calls. Entering the scene lists a view,
 * and leaving it or being destroyed takes it out.
 */
#include "engine/nodes/WebView.h"

#include "engine/base/Trace.h"
#include "engine/platform/Backends.h"
#include "engine/platform/WebViewBackend.h"

namespace eng {
namespace {
std::vector<WebView*>& onScreen() {
    static std::vector<WebView*> views;
    return views;
}
}  // namespace

WebView* WebView::create() { return make<WebView>(); }

bool WebView::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

WebView::~WebView() { leaveActive(); }

void WebView::loadURL(const std::string& url) {
    _url = url;
    Trace::emit("webview_load", {{"url", url}});
    installedBackends().webViews->show(*this, url);
}

// Each event holds the view and copies its handler: a handler may detach the view or
// replace the handler.
bool WebView::fireShouldStart(const std::string& url) {
    RefPtr<WebView> hold(this);
    ShouldStartLoading handler = _shouldStart;
    const bool allowed = !handler || handler(this, url);
    if (allowed) {
        // An allowed navigation is recorded and shown as in loadURL, but emits no trace; a refused
        // one leaves the URL as it was.
        _url = url;
        installedBackends().webViews->show(*this, url);
    }
    return allowed;
}

void WebView::fireFinished(const std::string& url) {
    RefPtr<WebView> hold(this);
    if (LoadingEvent handler = _didFinish) handler(this, url);
}

void WebView::fireFailed(const std::string& url) {
    RefPtr<WebView> hold(this);
    if (LoadingEvent handler = _didFail) handler(this, url);
}

// A copy, so handlers that add or remove views do not disturb a caller's loop; its pointers keep
// no view alive.
std::vector<WebView*> WebView::active() { return onScreen(); }

void WebView::onEnter() {
    Node::onEnter();
    onScreen().push_back(this);
}

void WebView::onExit() {
    leaveActive();
    Node::onExit();
}

// Erasing a view that is not listed does nothing, so the destructor may run after onExit.
void WebView::leaveActive() { std::erase(onScreen(), this); }

}  // namespace eng
