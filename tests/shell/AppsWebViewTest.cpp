// The web view of the maker's apps: the page by language, the turning loader, the
// loading, loaded, failed and handed-on states, where each navigation goes, and the one
// way back to the hub (the exit link or the back key on its press).
#include <string>
#include <vector>

#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/WebView.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "services/GlobalVar.h"
#include "services/screen/Destinations.h"
#include "shell/SceneMore.h"
#include "tests/support/CaseName.h"
#include "tests/support/app/BrowserApplication.h"
#include "tests/support/app/ScreenTest.h"
#include "tests/support/app/StandInScreens.h"

namespace {

// A std::string, so that the cases can append paths with +. It must stay defined above kRoutes,
// which is built from it: constants at this scope are initialised in the order they are written.
const std::string kSite(config::kAppsSiteUrl);
const std::string kFailedTitle = "Could not connect to server.\nCheck your internet connection";

// The view and the loader are plain pointers that open() fills in; they keep nothing alive. A case
// that uses either one after the screen has let go of it must first hold it in an eng::RefPtr.
class AppsWebViewTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addPlaceholders(placeholders::kAppsWebView);
        // The way home needs a screen in this row: toward an empty one nothing would leave, and
        // the cases that wait for MenuStandIn would fail.
        Destinations::row(Destination::Menu) = &standins::menu;
    }
    // Call this before touching view or loader, which are null until then. It takes the first
    // active web view, and at(0) throws if building the screen made none.
    void open() {
        runScene(SceneMore::scene());
        view = eng::WebView::active().at(0);
        loader = pictureUnder(runningScene(), "Loader.png");
    }
    // Sends the press with no release after it, unlike pressBack(), so a case can tell which of
    // the two the screen acts on.
    static void pressBackOnly() { eng::Director::getInstance()->getEventDispatcher()->keyPressed(eng::KeyCode::BACK); }
    // Counts the scenes traced under this name since the trace was last cleared, so a rebuild
    // shows as a difference between two calls.
    int webViewsBuilt() const {
        int n = 0;
        for (const auto& e : events("scene")) n += e.field("name") == "SceneMore";
        return n;
    }
    // True only when both halves hold. A false result does not say which half failed, so cases
    // that care check the two nodes separately.
    bool loading() const { return loader->isVisible() && !view->isVisible(); }

    test::BrowserApplication browser;
    eng::WebView* view = nullptr;
    eng::Sprite* loader = nullptr;
};

TEST_F(AppsWebViewTest, ThePageFollowsTheLanguage) {
    // Only 0 and 1 carry a lang parameter; 2 and the out-of-range -1 expect the same plain page.
    const std::pair<int, std::string> pages[] = {
        {0, kSite + "/brand/tiko?lang=id"},
        {1, kSite + "/brand/tiko?lang=en"},
        {2, kSite + "/brand/jopo"},
        {-1, kSite + "/brand/jopo"},
    };
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check: 0 when the address begins with https, npos otherwise.
    EXPECT_EQ(kSite.rfind("https://", 0), 0u);
    for (const auto& [language, page] : pages) {
        // Cleared on each turn so that the single load expected below belongs to this language
        // alone.
        trace.clear();
        // Set before the scene is built, because the address is chosen during building: the scene
        // is never run here, yet its load is already in the trace.
        GlobalVar::language = language;
        SceneMore::scene();
        ASSERT_EQ(events("webview_load").size(), 1u) << language;
        EXPECT_EQ(events("webview_load")[0].field("url"), page) << language;
    }
}

// Its layer is untagged; the loader turns 30 degrees every 0.075 s over the hidden page.
TEST_F(AppsWebViewTest, TheLoaderTurnsOverTheHiddenPage) {
    open();
    EXPECT_EQ(runningScene()->getChildByTag(1), nullptr);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->getColor(), eng::Color3B(255, 102, 0));
    EXPECT_FLOAT_EQ(loader->getScale(), 0.75f);
    EXPECT_EQ(loader->getLocalZOrder(), 10);
    // Half of 1024 by 768, the size expected of the view below, so the loader sits at its centre.
    EXPECT_EQ(loader->getPosition(), eng::Vec2(512, 384));
    EXPECT_EQ(view->getContentSize(), eng::Size(1024, 768));
    EXPECT_TRUE(view->getScalesPageToFit());
    EXPECT_TRUE(loading());
    // Halfway between steps, so that a frame either way does not matter.
    for (int step = 0; step <= 12; ++step) {
        // Step 4, for example, is read at 0.3375 s and expects 120 degrees. Step 12 expects 360,
        // so the angle must keep growing and not wrap to 0.
        at(0.075 * step + 0.0375);
        EXPECT_FLOAT_EQ(loader->getRotation(), 30.0f * static_cast<float>(step)) << step;
    }
}

TEST_F(AppsWebViewTest, LoadedShowsThePageAndAFailureTheMessageBox) {
    open();
    view->fireFinished(kSite);
    EXPECT_FALSE(loader->isVisible());
    EXPECT_TRUE(view->isVisible());
    view->fireFailed(kSite);
    // A failure after a good load goes back to the loader over a hidden page, the same picture as
    // before the first load.
    EXPECT_TRUE(loading());
    ASSERT_EQ(events("message_box").size(), 1u);
    EXPECT_EQ(events("message_box")[0].field("title"), kFailedTitle);
    EXPECT_EQ(events("message_box")[0].field("message"), "Connection Failed");
    // Nothing retries.
    advance(3.0f);
    // The one load is that of the opening; a retry within the three seconds would make it two.
    EXPECT_EQ(events("webview_load").size(), 1u);
    EXPECT_TRUE(loading());
}

// How far the screen has got when the link under test arrives; enter() brings it there.
enum class State { Loading, Loaded, Failed, Closing, HandedOn };

// One navigation and what must come of it. With all four flags false the link must have no effect
// beyond, at most, a line in the log.
struct Route {
    const char* name;
    State state;
    std::string url;
    // The answer the view must get: true lets it load the address itself.
    bool loads;
    bool browser;
    // Whether handing the link on also builds a fresh web view screen.
    bool rebuilt;
    bool closes;
};

// Only web pages load in the view; a link handed to the browser is not loaded in the view
// that is about to be dropped.
const Route kRoutes[] = {
    {"redirect while loading", State::Loading, kSite + "/brand/tiko?lang=id&from=ad", true, false, false, false},
    {"plain web redirect while loading", State::Loading, "HTTP://apps.example.org/", true, false, false, false},
    {"web page on a port while loading", State::Loading, "https://apps.example.org:8443/a", true, false, false, false},
    {"web page with a colon in its query while loading", State::Loading, kSite + "/?at=10:30", true, false, false,
     false},
    {"exit link while loading", State::Loading, "https://x.example/webapp:exit", false, false, false, true},
    {"script link while loading", State::Loading, "javascript:alert(1)", false, false, false, false},
    {"file link while loading", State::Loading, "file:///sdcard/secret", false, false, false, false},
    {"intent link while loading", State::Loading, "intent://scan/#Intent;end", false, false, false, false},
    {"data link while loading", State::Loading, "data:text/html,<b>x</b>", false, false, false, false},
    {"store link while loading", State::Loading, "market://details?id=a", false, false, false, false},
    {"address without a scheme while loading", State::Loading, "apps.example.org/a", false, false, false, false},
    {"web link once loaded", State::Loaded, "https://play.google.com/store/apps/details?id=a", false, true, true,
     false},
    {"store link once loaded", State::Loaded, "market://details?id=a", false, true, true, false},
    {"web link on a port once loaded", State::Loaded, "https://apps.example.org:8443/a", false, true, true, false},
    {"web link with a colon in its query once loaded", State::Loaded, "https://apps.example.org/?at=10:30", false, true,
     true, false},
    {"store link with a colon once loaded", State::Loaded, "market://details?id=a&referrer=utm_source:web", false, true,
     true, false},
    {"exit link anywhere in the address", State::Loaded, kSite + "/?next=webapp:exit", false, false, false, true},
    {"script link", State::Loaded, "javascript:alert(1)", false, false, false, false},
    {"file link", State::Loaded, "file:///sdcard/secret", false, false, false, false},
    {"intent link", State::Loaded, "intent://scan/#Intent;end", false, false, false, false},
    {"data link", State::Loaded, "data:text/html,<b>x</b>", false, false, false, false},
    {"navigation after a failure", State::Failed, kSite + "/brand/tiko?lang=id", true, false, false, false},
    {"file link after a failure", State::Failed, "file:///sdcard/secret", false, false, false, false},
    {"script link after a failure", State::Failed, "javascript:alert(1)", false, false, false, false},
    {"link while closing", State::Closing, "https://play.google.com/x", false, false, false, false},
    {"link after handing on", State::HandedOn, "https://play.google.com/y", false, false, false, false},
};

class AppsWebViewRouteTest : public AppsWebViewTest, public testing::WithParamInterface<Route> {
protected:
    // The screens it leads to enter on the next frame.
    void reach(State state) {
        enter(state);
        frames(1);
    }
    // Expects open() to have run. Loading needs no step, since that is how open() leaves the
    // screen.
    void enter(State state) {
        switch (state) {
            case State::Loading:
                return;
            case State::Loaded:
                return view->fireFinished(kSite);
            case State::Failed:
                return view->fireFailed(kSite);
            case State::Closing:
                return pressBackOnly();
            case State::HandedOn:
                // The page has to finish first: while it is loading, a web link is loaded in the
                // view and not given to the browser.
                view->fireFinished(kSite);
                view->fireShouldStart("https://play.google.com/first");
                return;
        }
    }
};

TEST_P(AppsWebViewRouteTest, EachNavigationGoesWhereItShould) {
    const Route& r = GetParam();
    open();
    // The old screen's view and loader, held past a hand-over.
    eng::RefPtr<eng::WebView> heldView(view);
    eng::RefPtr<eng::Sprite> heldLoader(loader);
    reach(r.state);
    // These counts are taken after reach(), which may itself have opened an address, rebuilt the
    // screen or started a transition. After HandedOn one address is already open, so the late link
    // must leave the count at 1, not 0.
    const size_t urls = eng::Application::openedUrls().size();
    const int built = webViewsBuilt();
    const size_t transitions = events("transition").size();
    const bool wasLoading = loading();

    eng::Log::clear();
    EXPECT_EQ(view->fireShouldStart(r.url), r.loads);
    // A link refused where the reader is still on the page says so in the log.
    const bool refused = !r.loads && !r.browser && !r.closes;
    // A link that comes too late, while closing or after handing on, is turned down as well but
    // must leave no such line.
    const bool onThePage = r.state != State::Closing && r.state != State::HandedOn;
    EXPECT_EQ(eng::Log::contains("Refused"), refused && onThePage);
    // A screen handed over enters on the next frame, so the counts are read after one.
    frames(1);
    // Asserted, not just expected, because back() below is undefined on an empty list. The
    // transition count further down guards its back() in the same way.
    ASSERT_EQ(eng::Application::openedUrls().size(), urls + (r.browser ? 1 : 0));
    if (r.browser) {
        EXPECT_EQ(eng::Application::openedUrls().back(), r.url);
    }
    EXPECT_EQ(webViewsBuilt(), built + (r.rebuilt ? 1 : 0));
    ASSERT_EQ(events("transition").size(), transitions + (r.closes ? 1 : 0));
    if (r.closes) {
        // The trace holds text, so the length is compared as to_string writes it, 0.250000.
        EXPECT_EQ(events("transition").back().field("duration"), std::to_string(0.25));
    }
    // A navigation before the page has loaded shows the loader; a refused one changes nothing.
    if (r.state == State::Loading || r.state == State::Failed) {
        // In these two states the loader already shows, so a refused link and a loaded one must
        // both end in the same picture; only the closing link is left out.
        if (!r.closes) {
            EXPECT_TRUE(loading());
        }
    } else if (!r.browser && !r.closes) {
        // Also covers the late links, where the old view and loader can be read only because they
        // are held above.
        EXPECT_EQ(loading(), wasLoading);
    }
}

// Each case takes its name from its route, so the names in the table must stay distinct:
// googletest does not accept duplicates.
INSTANTIATE_TEST_SUITE_P(Navigations, AppsWebViewRouteTest, testing::ValuesIn(kRoutes), test::NamedBy<&Route::name>());

// The back key acts on its press; its release, a second press and the exit link during
// the fade change nothing; the native view goes at once.
TEST_F(AppsWebViewTest, BackOnItsPressLeavesForTheHubOnce) {
    open();
    // A release with no press before it, such as one left over from the previous screen, must not
    // leave.
    eng::Director::getInstance()->getEventDispatcher()->keyReleased(eng::KeyCode::BACK);
    frames(1);
    EXPECT_EQ(count("transition"), 0);
    eng::RefPtr<eng::WebView> held(view);
    pressBackOnly();
    // Checked before any frame runs, so the view must be detached within the key press itself.
    // Holding it keeps the pointer valid for the checks that follow.
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_TRUE(eng::WebView::active().empty());
    EXPECT_EQ(played("sfx/touch"), 1);
    // 0.1 s is still inside the 0.25 s fade, so the second press and the exit link arrive while
    // the screen is leaving.
    advance(0.1f);
    pressBackOnly();
    EXPECT_FALSE(view->fireShouldStart("webapp:exit"));
    advance(0.3f);
    EXPECT_EQ(count("transition"), 1);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
}

// A finish or a failure that arrives after the close changes nothing.
TEST_F(AppsWebViewTest, LateEventsAfterTheCloseChangeNothing) {
    open();
    eng::RefPtr<eng::WebView> held(view);
    EXPECT_FALSE(view->fireShouldStart(kSite + "/webapp:exit"));
    view->fireFinished(kSite);
    view->fireFailed(kSite);
    // The loader is not held, so it is read here, before time moves on and the old screen goes.
    EXPECT_TRUE(loader->isVisible());
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(events("message_box").empty());
    advance(0.5f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
    // The hub is running by now and the view lives on only through held, so its events must not
    // reach a screen that is gone.
    view->fireFinished(kSite);
    view->fireFailed(kSite);
    EXPECT_TRUE(events("message_box").empty());
}

// The hub's fade into the web view may still run when the exit link comes: the latest
// screen handed over wins.
TEST_F(AppsWebViewTest, TheExitLinkDuringTheIncomingFadeStillLeadsToTheHub) {
    runScene(eng::Scene::create());
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.35f, SceneMore::scene()));
    // 0.1 s into a fade of 0.35 s, so the web view is still coming in. open() would run the screen
    // without this fade.
    advance(0.1f);
    ASSERT_EQ(eng::WebView::active().size(), 1u);
    EXPECT_FALSE(eng::WebView::active()[0]->fireShouldStart("webapp:exit"));
    advance(1.0f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
    // The web view's own layer has no tag, so a child tagged 1 shows that another screen is
    // running.
    EXPECT_NE(runningScene()->getChildByTag(1), nullptr);
}

TEST_F(AppsWebViewTest, TheMusicIsLeftAlone) {
    open();
    view->fireFinished(kSite);
    pressBackOnly();
    advance(0.5f);
    // The case loads and leaves before counting, so it also covers the closing, where a step such
    // as kStopMusic would show up as music_stop.
    for (const char* e : {"music", "music_stop", "music_pause"}) EXPECT_EQ(count(e), 0) << e;
}

}  // namespace
