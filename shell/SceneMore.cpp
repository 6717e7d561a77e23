#include "shell/SceneMore.h"

#include "bridge/LumoAds.h"
#include "config/Config.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/WebView.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Director.h"
#include "services/GlobalVar.h"
#include "services/LinkScheme.h"
#include "services/screen/Leaving.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "services/screen/Steps.h"

namespace {

constexpr const char* kExitLink = "webapp:exit";
constexpr float kFadeToMenu = 0.25f;
// 400 degrees a second, in steps.
constexpr float kSpinStep = 0.075f;
constexpr float kSpinDegrees = 30;
constexpr int kLoaderZOrder = 10;

eng::Vec2 visibleCentre() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

}  // namespace

eng::Scene* SceneMore::scene() { return sceneWithScreen<SceneMore>(false); }

std::string SceneMore::pageFor(int language) {
    const std::string site(config::kAppsSiteUrl);
    switch (language) {
        case 0:
            return site + "/brand/tiko?lang=id";
        case 1:
            return site + "/brand/tiko?lang=en";
        default:
            return site + "/brand/jopo";
    }
}

void SceneMore::build() {
    LumoAds::hideBanner();
    addChild(eng::LayerColor::create({255, 255, 255, 255}));
    pageUrl = pageFor(GlobalVar::language);
    addLoader();
    addWebView();
}

// The view may outlive the screen (whoever fires its events holds it): its handlers go
// with the screen, and it loads nothing more.
SceneMore::~SceneMore() {
    if (!webView) return;
    webView->setOnShouldStartLoading([](eng::WebView*, const std::string&) { return false; });
    webView->setOnDidFinishLoading({});
    webView->setOnDidFailLoading({});
}

void SceneMore::addLoader() {
    loader = spriteFromPath("internal/MoreApps/Loader.png");
    loader->setColor({255, 102, 0});
    loader->setPosition(visibleCentre());
    loader->setScale(0.75f);
    loader->runAction(eng::RepeatForever::create(afterDelay(kSpinStep, [this] { spinLoaderStep(); })));
    addChild(loader, kLoaderZOrder);
}

void SceneMore::spinLoaderStep() { loader->setRotation(loader->getRotation() + kSpinDegrees); }

// Hidden until its page has loaded.
void SceneMore::addWebView() {
    webView = eng::WebView::create();
    webView->setPosition(visibleCentre());
    webView->setContentSize(eng::Director::getInstance()->getVisibleSize());
    webView->setScalesPageToFit(true);
    webView->setVisible(false);
    webView->loadURL(pageUrl);
    webView->setOnShouldStartLoading(
        [this](eng::WebView* view, const std::string& url) { return onWebViewShouldStartLoading(view, url); });
    webView->setOnDidFinishLoading(
        [this](eng::WebView* view, const std::string& url) { onWebViewDidFinishLoading(view, url); });
    webView->setOnDidFailLoading(
        [this](eng::WebView* view, const std::string& url) { onWebViewDidFailLoading(view, url); });
    addChild(webView.get());
}

void SceneMore::onKeyPressed(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) buttonCloseCb(nullptr);
}

// Before the page has loaded (its redirects) a web page stays in the view, anything else is
// refused; after, a link leaves for the browser and the view, about to be dropped, loads
// nothing.
bool SceneMore::onWebViewShouldStartLoading(eng::WebView*, const std::string& url) {
    if (wayOutTaken()) return false;
    if (url.find(kExitLink) != std::string::npos) {
        buttonCloseCb(nullptr);
        return false;
    }
    if (isLoaded == 1) {
        if (GlobalVar::jniShowUrl(url)) handOn();
        return false;
    }
    if (!hasSchemeIn(url, config::kWebViewSchemes)) {
        eng::log("Refused to load %s in the web view: not a web page", url.c_str());
        return false;
    }
    showLoading(true);
    return true;
}

// The page starts again from the top.
void SceneMore::handOn() {
    isLoaded = 0;
    leave(Destination::AppsWebView, Passage::cut());
}

void SceneMore::onWebViewDidFinishLoading(eng::WebView*, const std::string&) {
    if (wayOutTaken()) return;
    showLoading(false);
    isLoaded = 1;
}

// Nothing retries: the loader turns until the reader leaves.
void SceneMore::onWebViewDidFailLoading(eng::WebView*, const std::string&) {
    if (wayOutTaken()) return;
    showLoading(true);
    eng::MessageBox("Connection Failed", "Could not connect to server.\nCheck your internet connection");
}

void SceneMore::showLoading(bool loading) {
    loader->setVisible(loading);
    webView->setVisible(!loading);
}

void SceneMore::buttonCloseCb(eng::Ref*) {
    if (!takeWayOut()) return;
    playSound(kTouchSound);
    finish();
}

// The native view goes at once, before the fade.
void SceneMore::finish() {
    leave(Destination::Menu, Passage::fade(kFadeToMenu), {then([this] { webView->removeFromParent(); })});
}
