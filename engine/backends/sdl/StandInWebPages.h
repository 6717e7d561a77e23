#pragma once
// The desktop's web view: there is no web engine here, so each page a view shows is a
// stand-in page drawn in the view: the address it would show and two links, one to the
// page's exit ("webapp:exit") and one to another page. A link asks the view to navigate,
// as a link of a real page does (WebView::fireShouldStart); a page let through is shown
// in its turn. In a window a page finishes loading by itself a moment after it is asked
// for (WebView::fireFinished); for screenshots without one, whoever plays the browser
// fires that, as headless.
#include <string>

#include "engine/platform/WebViewBackend.h"

namespace eng {

class StandInWebPages final : public WebViewBackend {
public:
    static constexpr const char* kExitLink = "webapp:exit";
    static constexpr float kLoadingSeconds = 0.6f;

    explicit StandInWebPages(bool loadsByItself) : _loadsByItself(loadsByItself) {}
    void show(WebView& view, const std::string& url) override;

    // The address of the other page the stand-in links to.
    static std::string anotherPage(const std::string& url);

private:
    bool _loadsByItself;
};

}  // namespace eng
