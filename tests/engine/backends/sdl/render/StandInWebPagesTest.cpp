// The desktop's stand-in web pages: the address a view would show and two links drawn in
// the view, the links asking the view to navigate as a real page's links do, a page let
// through shown in its turn, in a window each page finishing by itself, and its words
// drawn smoothly at any scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/sdl/StandInWebPages.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/WebView.h"
#include "engine/platform/Backends.h"
#include "engine/scene/Scene.h"
#include "tests/engine/backends/sdl/render/DrawingTest.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::WebView;

constexpr const char* kPage = "https://apps.example/brand/tiko?lang=id";

class StandInWebPagesTest : public test::EngineTest {
protected:
    void TearDown() override {
        eng::installBackends();
        EngineTest::TearDown();
    }

    // A full-screen view in a running scene, shown by the stand-in pages added to the backends
    // installed (a test's screen), its events noted in `seen`; the screen's handler refuses
    // the exit link, as the app's does.
    WebView* openView(bool loadsByItself) {
        eng::Backends platform = eng::installedBackends();
        platform.webViews = std::make_shared<eng::StandInWebPages>(loadsByItself);
        eng::installBackends(platform);
        eng::Scene* scene = runScene(eng::Scene::create());
        WebView* view = WebView::create();
        view->setContentSize({1024, 768});
        view->setPosition({512, 384});
        view->setOnShouldStartLoading([this](WebView*, const std::string& url) {
            seen.push_back("start " + url);
            return url != eng::StandInWebPages::kExitLink;
        });
        view->setOnDidFinishLoading([this](WebView*, const std::string& url) { seen.push_back("finished " + url); });
        scene->addChild(view);
        view->loadURL(kPage);
        frames(1);
        return view;
    }

    // Every label under the node, in drawing order.
    static void labelsUnder(const eng::Node* node, std::vector<const eng::Label*>& found) {
        if (auto* label = dynamic_cast<const eng::Label*>(node)) found.push_back(label);
        for (const eng::Node* child : node->getChildren()) labelsUnder(child, found);
    }
    // The centre of the link whose words these are, in design points.
    static eng::Vec2 linkAt(const WebView* view, const std::string& words) {
        std::vector<const eng::Label*> labels;
        labelsUnder(view, labels);
        for (const eng::Label* label : labels) {
            if (label->getString() != words || !dynamic_cast<const eng::MenuItem*>(label->getParent())) continue;
            const eng::Size size = label->getContentSize();
            return label->getNodeToWorldTransform().apply({size.width / 2, size.height / 2});
        }
        ADD_FAILURE() << "no link " << words;
        return {};
    }
    static bool shows(const WebView* view, const std::string& words) {
        std::vector<const eng::Label*> labels;
        labelsUnder(view, labels);
        for (const eng::Label* label : labels)
            if (label->getString() == words && label->isVisible()) return true;
        return false;
    }

    std::vector<std::string> seen;
};

TEST_F(StandInWebPagesTest, ThePageShowsItsAddressAndItsLinksGoThroughTheView) {
    test::Screen screen;
    WebView* view = openView(false);
    screen.draw();
    EXPECT_TRUE(shows(view, kPage));
    const eng::Vec2 exit = linkAt(view, "Back to the app");
    int inked = 0;
    for (float dx = -80; dx < 80; ++dx)
        for (float dy = -10; dy < 10; ++dy)
            inked += !test::near(screen.at(exit + eng::Vec2(dx, dy)), {255, 255, 255}, 30);
    EXPECT_GT(inked, 200) << "the link is drawn";

    tap(exit);
    EXPECT_EQ(seen, std::vector<std::string>{"start webapp:exit"});
    EXPECT_TRUE(shows(view, kPage)) << "a refused link leaves the page as it is";

    tap(linkAt(view, "Another page"));
    const std::string another = eng::StandInWebPages::anotherPage(kPage);
    EXPECT_EQ(another, "https://apps.example/another-page");
    EXPECT_EQ(seen.back(), "start " + another);
    frames(1);
    EXPECT_TRUE(shows(view, another)) << "a link let through shows its page";
    EXPECT_FALSE(shows(view, kPage));
    EXPECT_EQ(view->getURL(), another);
    advance(2);
    EXPECT_EQ(seen.size(), 2u) << "without a window nothing finishes by itself";
}

TEST_F(StandInWebPagesTest, InAWindowEachPageFinishesLoadingByItself) {
    WebView* view = openView(true);
    advance(eng::StandInWebPages::kLoadingSeconds - 0.1f);
    EXPECT_TRUE(seen.empty());
    advance(0.2f);
    EXPECT_EQ(seen, std::vector<std::string>{std::string("finished ") + kPage});
    // A page asked for while the one before loads ends that loading.
    tap(linkAt(view, "Another page"));
    view->loadURL("https://apps.example/third");
    advance(1);
    const std::string another = eng::StandInWebPages::anotherPage(kPage);
    EXPECT_EQ(seen, (std::vector<std::string>{std::string("finished ") + kPage, "start " + another,
                                              "finished https://apps.example/third"}));
}

// A window's renderer draws a text a little larger or smaller than its picture (the box
// is in fractions of a point): picked pixel by pixel, some columns of a letter doubled
// and others dropped. Shown at 2.5 times, the sampling is plain to see: picked pixels
// come in runs of equal ones, filtered ones ramp from one to the next.
TEST_F(StandInWebPagesTest, ThePagesWordsAreDrawnSmoothlyWhenScaled) {
    WebView* view = openView(false);
    view->setScale(2.5f);
    test::Screen screen;
    screen.draw();
    // Pairs of neighbouring pixels along rows, both part ink and part page, and how many
    // of them are alike.
    int edges = 0, alike = 0;
    for (float y = 0.5f; y < 768; y += 3) {
        for (float x = 0.5f; x < 1023; ++x) {
            const eng::Color4B a = screen.at({x, y}), b = screen.at({x + 1, y});
            auto between = [](const eng::Color4B& p) { return p.r > 90 && p.r < 235; };
            if (!between(a) || !between(b)) continue;
            ++edges;
            alike += a.r == b.r && a.g == b.g && a.b == b.b;
        }
    }
    ASSERT_GT(edges, 200) << "words drawn";
    EXPECT_LT(alike * 4, edges) << alike << " of " << edges << " edge pixels like their neighbour";
}

}  // namespace
