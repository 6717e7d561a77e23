// Turning the pages by hand: Next from page 1 to page 5 and Previous back to page 1, each
// a page turn of 1 s, forwards and backwards; page 1's Previous goes home.
#include <string>

#include "app/ScreenTable.h"
#include "engine/nodes/MenuItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/screen/Destinations.h"
#include "story/StoryPage.h"
#include "tests/story/StoryPageTest.h"

namespace {

class PageTurnsTest : public test::StoryPageTest {
protected:
    void SetUp() override {
        StoryPageTest::SetUp();
        Destinations::install(screenTable());  // the real pages
    }
    static StoryPage* shown() { return runningScene()->getChildByTag<StoryPage*>(1); }
    // Presses the button, lets the bounce and the page turn run, and says how it turned.
    std::string turnBy(eng::MenuItemSprite* button) {
        trace.clear();
        press(button);
        advance(0.5f + 1.0f + 2 * test::kFrame);
        const auto turns = events("transition");
        return turns.size() == 1 ? turns.front().field("kind") : "";
    }
};

TEST_F(PageTurnsTest, NextLeadsFromPageOneToPageFiveAndPreviousBackToPageOne) {
    openPageOne();
    for (const char* screen : {"SceneRead02", "SceneRead03", "SceneRead04", "SceneRead05"}) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(turnBy(shown()->nextButton()), "page_turn");
        EXPECT_EQ(currentScreen(), screen);
        EXPECT_TRUE(eng::Director::getInstance()->isDepthTest());
    }
    // Page 6 is someone else's page: until it is built, Next on page 5 takes no touch.
    EXPECT_EQ(shown()->nextButton()->isEnabled(), Destinations::exists(Destination::Page6));
    for (const char* screen : {"SceneRead04", "SceneRead03", "SceneRead02", "SceneRead01"}) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(turnBy(shown()->previousButton()), "page_turn_back");
        EXPECT_EQ(currentScreen(), screen);
    }
    EXPECT_EQ(turnBy(shown()->previousButton()), "fade");
    EXPECT_EQ(currentScreen(), "SceneMenu");
}

}  // namespace
