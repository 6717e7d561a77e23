#pragma once
// Headless there is no browser: a web view shows no page, and whoever plays the browser (a
// test, the runner's script) finds the views on screen (WebView::active) and fires their events.
#include "engine/platform/WebViewBackend.h"

namespace eng {

class HeadlessWebViews final : public WebViewBackend {
public:
    void show(WebView&, const std::string&) override {}
};

}  // namespace eng
