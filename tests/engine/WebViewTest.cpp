/*
 * Checks the web view node without a real page: loads are observed through the trace sink, and
 * navigation events are raised by calling the fire methods directly. A should-start handler
 * answers whether a navigation may go on, while the finished and failed handlers are only told.
 * The set of active views follows membership of the running scene. The view starts outside the
 * scene, so tests that need it active add it themselves.
 */
#include <gtest/gtest.h>

#include "engine/base/Trace.h"
#include "engine/nodes/WebView.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using eng::WebView;

namespace {

class WebViewTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene(eng::Scene::create());
        view = WebView::create();
    }
    void TearDown() override {
        // A sink set by a test refers to that test's local variables, which are gone by now. It is
        // dropped before the base tear-down so that no later trace can reach them.
        eng::Trace::setSink({});
        EngineTest::TearDown();
    }

    eng::Scene* scene = nullptr;
    WebView* view = nullptr;
};

TEST_F(WebViewTest, LoadingAUrlIsTraced) {
    std::vector<std::pair<std::string, eng::TraceFields>> events;
    eng::Trace::setSink([&](const std::string& name, const eng::TraceFields& fields) {
        events.push_back({name, fields});
    });
    view->setScalesPageToFit(true);
    view->loadURL("https://apps.example/brand/tiko?lang=id");
    EXPECT_EQ(view->getURL(), "https://apps.example/brand/tiko?lang=id");
    EXPECT_TRUE(view->getScalesPageToFit());
    // The sink was in place before the scaling call, so a single event also shows that changing
    // the scaling is not traced.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "webview_load");
    ASSERT_EQ(events[0].second.size(), 1u);
    EXPECT_EQ(events[0].second[0].first, "url");
    EXPECT_EQ(std::get<std::string>(events[0].second[0].second), "https://apps.example/brand/tiko?lang=id");
}

TEST_F(WebViewTest, OnlyViewsInTheRunningSceneAreActive) {
    // Creating a view is not enough to make it active. It joins the list when added to the running
    // scene and leaves when removed.
    EXPECT_TRUE(WebView::active().empty());
    scene->addChild(view);
    EXPECT_EQ(WebView::active(), std::vector<WebView*>{view});
    view->removeFromParent();
    EXPECT_TRUE(WebView::active().empty());
}

TEST_F(WebViewTest, LoadingEventsReachTheirHandlersWithSenderAndUrl) {
    std::vector<std::string> seen;
    view->setOnShouldStartLoading([&](WebView* sender, const std::string& url) {
        EXPECT_EQ(sender, view);
        seen.push_back("start " + url);
        // The handler's result becomes the result of fireShouldStart(): true for an ordinary
        // address, false for one containing "webapp:exit".
        return url.find("webapp:exit") == std::string::npos;
    });
    view->setOnDidFinishLoading([&](WebView*, const std::string& url) { seen.push_back("finished " + url); });
    view->setOnDidFailLoading([&](WebView*, const std::string& url) { seen.push_back("failed " + url); });
    EXPECT_TRUE(view->fireShouldStart("https://a.example/"));
    EXPECT_FALSE(view->fireShouldStart("webapp:exit"));
    view->fireFinished("https://a.example/");
    view->fireFailed("https://b.example/");
    EXPECT_EQ(seen, (std::vector<std::string>{"start https://a.example/", "start webapp:exit",
                                              "finished https://a.example/", "failed https://b.example/"}));
    // The address is still the finished one, so the failed load of b.example does not replace it
    // either.
    EXPECT_EQ(view->getURL(), "https://a.example/") << "a refused navigation is not loaded";
}

// Handlers are optional: with none set a navigation is allowed, and the finished and failed events
// pass without effect.
TEST_F(WebViewTest, WithoutHandlersANavigationMayStart) {
    EXPECT_TRUE(view->fireShouldStart("https://a.example/"));
    view->fireFinished("https://a.example/");
    view->fireFailed("https://a.example/");
}

TEST_F(WebViewTest, AHandlerMayDetachItsView) {
    scene->addChild(view);
    // Running a frame drains the pool that held the new view, which leaves the scene's reference
    // as the last one.
    frames(1);  // only the scene holds it now
    view->setOnShouldStartLoading([](WebView* sender, const std::string&) {
        // This drops that last reference while fireShouldStart() is still running on the view, so
        // the call must keep the view alive until it returns.
        sender->removeFromParent();
        return false;
    });
    EXPECT_FALSE(WebView::active().front()->fireShouldStart("webapp:exit"));
    // Asks the class rather than the view, which may no longer exist at this point.
    EXPECT_TRUE(WebView::active().empty());
}

}  // namespace
