#pragma once
// Shows the pages of web views on this platform: each page a view loads or is let navigate
// to. It fires the page's events through the view's own calls (WebView::fireFinished ...).
#include <string>

namespace eng {

class WebView;

class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;
    virtual void show(WebView& view, const std::string& url) = 0;
};

}  // namespace eng
