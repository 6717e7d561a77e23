// What the frame offers the pages beyond page 1's use of it: a page whose layer cannot
// be built, parts anchored without moving their picture, a target held by two flags, and
// the ways out a page names.
#include <algorithm>
#include <string>

#include "engine/base/Trace.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "services/screen/ScreenProtocol.h"
#include "shell/SceneMenu.h"
#include "story/StoryPage.h"
#include "tests/story/StoryPageTest.h"

namespace {

// Where the test page leaves to: the menu, marked in the trace when it is built.
eng::Scene* markedMenu() {
    eng::Trace::emit("target_built", {{"depth_test", eng::Director::getInstance()->isDepthTest()}});
    return SceneMenu::scene();
}

constexpr StoryPage::Params kTestPage{
    .number = 5,
    .music = "sfx/Shared/BS2",
    .delays = {1, 1, 1, 1},
    .lines = {"a", "b", "c", "d"},
    // Rows the tests fill with markedMenu.
    .previous = {Destination::Page4, StoryPage::Way::PageTurn},
    .next = {Destination::Page6, StoryPage::Way::Fade},
};

class TwoFlagPage : public StoryPage {
public:
    TwoFlagPage() : StoryPage(kTestPage) {
        addTapTarget({300, 300, 100, 100}, {&readyBanana, &readyMonkey}, [this] { ++played; });
    }
    std::string screenName() const override { return "TwoFlagPage"; }
    eng::Sprite* banana = nullptr;
    bool readyBanana = true;
    bool readyMonkey = true;
    int played = 0;

private:
    void buildPicture() override {
        static constexpr PagePart<TwoFlagPage> kLayout[] = {
            {&TwoFlagPage::banana, "Test/Banana.png", {200, 200}, anchorMoved(0.4f, 0)},
        };
        addParts(kLayout);
    }
    void playChainHead() override {}
};

// A page's opening is the kit's, which fails only where the engine's layer does.
class BrokenLayer : public eng::Layer {
public:
    bool init() override { return false; }
};

class StoryPageFrameTest : public test::StoryPageTest {
protected:
    void SetUp() override {
        test::StoryPageTest::SetUp();
        Destinations::row(kTestPage.previous.to) = markedMenu;
        Destinations::row(kTestPage.next.to) = markedMenu;
    }
    static TwoFlagPage* openTestPage() {
        return runScene(sceneWithScreen<TwoFlagPage>())->getChildByTag<TwoFlagPage*>(1);
    }
};

TEST_F(StoryPageFrameTest, APageThatCannotBeBuiltStillGivesAScene) {
    eng::Scene* scene = sceneWithScreen<BrokenLayer>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(StoryPageFrameTest, AMovedAnchorKeepsThePictureWhereItWasPlaced) {
    addPicture("Test/Banana.png", 100, 50);
    TwoFlagPage* twoFlagPage = openTestPage();
    ASSERT_NE(twoFlagPage, nullptr);
    EXPECT_EQ(twoFlagPage->banana->getAnchorPoint(), eng::Vec2(0.4f, 0));
    EXPECT_TRUE(twoFlagPage->banana->getPosition().equals({190, 175}));
    EXPECT_EQ(twoFlagPage->banana->getBoundingBox(), eng::Rect(150, 175, 100, 50));
    EXPECT_EQ(currentScreen(), "TwoFlagPage");
}

TEST_F(StoryPageFrameTest, ATargetWithTwoFlagsPlaysOnlyWhenBothAreSet) {
    TwoFlagPage* twoFlagPage = openTestPage();
    const struct {
        bool banana, monkey;
        int plays;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const auto& c : cases) {
        twoFlagPage->readyBanana = c.banana;
        twoFlagPage->readyMonkey = c.monkey;
        twoFlagPage->played = 0;
        tap({350, 350});
        EXPECT_EQ(twoFlagPage->played, c.plays) << c.banana << c.monkey;
    }
}

// The page falls silent, then its target is built (and may start its own sound), then
// the transition begins.
TEST_F(StoryPageFrameTest, PreviousAndNextLeaveTheWayThePageNamesThem) {
    addSound("sfx/Shared/BS2");
    const struct {
        bool next;
        const char* kind;
        const char* depthTest;
    } cases[] = {{false, "page_turn_back", "true"}, {true, "fade", "false"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        trace.clear();
        TwoFlagPage* twoFlagPage = openTestPage();
        press(c.next ? twoFlagPage->nextButton() : twoFlagPage->previousButton());
        advance(0.5f);
        frames(1);
        ASSERT_EQ(events("transition").size(), 1u);
        EXPECT_EQ(events("transition").front().field("kind"), c.kind);
        ASSERT_EQ(events("target_built").size(), 1u);
        EXPECT_EQ(events("target_built").front().field("depth_test"), c.depthTest);
        auto position = [&](const char* event) {
            auto it = std::find_if(trace.begin(), trace.end(), [&](const auto& e) { return e.event == event; });
            return it - trace.begin();
        };
        EXPECT_LT(position("effects_stop_all"), position("target_built"));
        EXPECT_LT(position("music_stop"), position("target_built"));
        EXPECT_LT(position("target_built"), position("transition"));
    }
}

}  // namespace
