#pragma once
// The maker's page of the product family's apps in a web view, full screen over white,
// with a turning loader until the page has loaded; until then only web pages load in the
// view. A link followed in the loaded page goes to the system browser and the screen
// starts afresh; the page's exit link
// ("webapp:exit") and the back key (on its press) lead back to the hub. A page that
// fails to load brings up the native message box. The hub's theme plays on.
#include <string>

#include "engine/base/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "services/screen/Screen.h"

namespace eng {
class Event;
class Sprite;
class WebView;
}  // namespace eng

class SceneMore : public Screen {
public:
    // Its layer is not tagged.
    static eng::Scene* scene();
    // By GlobalVar::language: 0 the Indonesian brand page, 1 the English one, any other
    // value the second brand's page.
    static std::string pageFor(int language);
    std::string screenName() const override { return "SceneMore"; }
    void build() override;
    ~SceneMore() override;

    // The back key closes, on its press; its release does nothing.
    void onKeyPressed(eng::KeyCode key, eng::Event* event) override;

    // True lets the page load the address.
    bool onWebViewShouldStartLoading(eng::WebView* view, const std::string& url);
    void onWebViewDidFinishLoading(eng::WebView* view, const std::string& url);
    void onWebViewDidFailLoading(eng::WebView* view, const std::string& url);
    // The first close request leaves; later ones, and the page's events after it, change nothing.
    void buttonCloseCb(eng::Ref* sender);
    void finish();

private:
    void addLoader();
    void addWebView();
    void spinLoaderStep();
    void showLoading(bool loading);
    void handOn();

    std::string pageUrl = pageFor(-1);
    // 1 once a page has loaded: a navigation after that goes to the system browser.
    int isLoaded = 0;
    eng::Sprite* loader = nullptr;
    // Held until the screen is gone: the view is detached on the way out while its events
    // may still be on their way.
    eng::RefPtr<eng::WebView> webView;
};
