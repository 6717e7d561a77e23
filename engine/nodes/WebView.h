#pragma once
// A page of web content over the scene. Loading a URL is recorded (and traced as
// "webview_load"); the web view backend installed (installBackends) is asked to show each
// page a view loads or is let navigate to, and fires the page's events through the calls
// below. Headless there is no browser: whoever plays it (a test, the runner) finds the views
// on screen through active() and fires their loading events.
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace eng {

class WebView : public Node {
public:
    // True lets the page load the URL.
    using ShouldStartLoading = std::function<bool(WebView* sender, const std::string& url)>;
    using LoadingEvent = std::function<void(WebView* sender, const std::string& url)>;

    static WebView* create();
    bool init() override;
    ~WebView() override;

    void loadURL(const std::string& url);
    // The URL last asked for, by loadURL or by an allowed navigation.
    const std::string& getURL() const { return _url; }
    void setScalesPageToFit(bool fit) { _scalesPageToFit = fit; }
    bool getScalesPageToFit() const { return _scalesPageToFit; }

    void setOnShouldStartLoading(ShouldStartLoading callback) { _shouldStart = std::move(callback); }
    void setOnDidFinishLoading(LoadingEvent callback) { _didFinish = std::move(callback); }
    void setOnDidFailLoading(LoadingEvent callback) { _didFail = std::move(callback); }

    // The page asks to navigate; without a handler it may.
    bool fireShouldStart(const std::string& url);
    void fireFinished(const std::string& url);
    void fireFailed(const std::string& url);

    // The web views in the running scene graph, in the order they entered.
    static std::vector<WebView*> active();

    void onEnter() override;
    void onExit() override;

private:
    void leaveActive();

    std::string _url;
    bool _scalesPageToFit = false;
    ShouldStartLoading _shouldStart;
    LoadingEvent _didFinish;
    LoadingEvent _didFail;
};

}  // namespace eng
