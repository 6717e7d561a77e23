/*
 * Builds a placeholder page out of nodes inside the web view and swaps it for a new one each time
 * a page is shown. Pressing a link hands its address to the view's fireShouldStart, and when
 * loading is automatic a delayed action on the view reports the page finished. The page and the
 * pending load are found again by their tags on the view, so nothing is remembered here per view.
 */
#include "engine/backends/sdl/StandInWebPages.h"

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/WebView.h"

namespace eng {
namespace {

constexpr int kPageTag = 0x57eb;
constexpr int kLoadingTag = 0x57ec;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr Color3B kText{60, 60, 70};
constexpr Color3B kLink{20, 90, 200};
constexpr Color3B kPressedLink{120, 40, 160};

Label* text(const std::string& words, float size, const Color3B& colour, const Vec2& at) {
    Label* label = Label::createWithTTF(words, kFont, size);
    label->setColor(colour);
    label->setPosition(at);
    return label;
}

// A link: its words, darker while pressed, asking the view to go to the address.
MenuItem* link(WebView& view, const std::string& words, const std::string& address, const Vec2& at) {
    MenuItemSprite* item = MenuItemSprite::create(text(words, 28, kLink, {}), text(words, 28, kPressedLink, {}),
                                                  [&view, address](Ref*) {
                                                      // Held for the length of the call, since whoever
                                                      // answers the navigation may give up the last other
                                                      // reference to the view.
                                                      RefPtr<WebView> hold(&view);
                                                      view.fireShouldStart(address);
                                                  });
    item->setPosition(at);
    return item;
}

}  // namespace

std::string StandInWebPages::anotherPage(const std::string& url) {
    const auto scheme = url.find("://");
    const auto path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    return (path == std::string::npos ? url : url.substr(0, path)) + "/another-page";
}

void StandInWebPages::show(WebView& view, const std::string& url) {
    // A page asked for ends the loading of the one before. That page may be the one whose
    // link was pressed, its menu still at work: it goes at the end of the frame.
    view.stopActionByTag(kLoadingTag);
    if (Node* before = view.getChildByTag(kPageTag)) {
        // The extra reference has to be taken before the removal, which gives up the parent's.
        before->retain();
        before->autorelease();
        before->removeFromParent();
    }
    const Size size = view.getContentSize();
    const float x = size.width / 2;
    Node* page = LayerColor::create({255, 255, 255, 255}, size.width, size.height);
    page->setTag(kPageTag);
    page->addChild(text("A stand-in web page", 40, kText, {x, size.height * 0.78f}));
    page->addChild(
        text("There is no web engine on this desktop. Here the page would show:", 20, kText, {x, size.height * 0.66f}));
    page->addChild(text(url, 20, kLink, {x, size.height * 0.60f}));
    Menu* links = Menu::create({link(view, "Back to the app", kExitLink, {x, size.height * 0.42f}),
                                link(view, "Another page", anotherPage(url), {x, size.height * 0.30f})});
    // The links are placed in the page's coordinates, so the menu's origin must lie on the page's.
    links->setPosition(Vec2());
    page->addChild(links);
    view.addChild(page);
    if (!_loadsByItself) return;
    WebView* loading = &view;
    // The callback keeps its own copy of url, as the caller's string may be gone when the delay
    // ends.
    Action* load = Sequence::create(
        {DelayTime::create(kLoadingSeconds), CallFunc::create([loading, url] { loading->fireFinished(url); })});
    load->setTag(kLoadingTag);
    view.runAction(load);
}

}  // namespace eng
