// Leaving the page: Home, Previous, Next and the back key after the press bounce, the
// automatic turn at the end of the narration, what leaving stops, and one way out.
#include <algorithm>
#include <string>

#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "services/CustomVar.h"
#include "services/screen/PressBounce.h"
#include "tests/story/StoryPageTest.h"

namespace {

using Target = StoryPage::CloseTarget;
using test::kFrame;

// Each test opens a page, triggers a way out with press, pressBack or leave, then steps time and
// reads the result from the recorded trace, the page's closingTo and the shared CustomVar flags.
// The helpers below turn that trace into counts, positions and the transition's kind.
class LeavingTest : public test::StoryPageTest {
protected:
    void SetUp() override {
        // The voice flag is static and some tests change it, so it is set again for each test
        // after the base fixture's own set-up.
        StoryPageTest::SetUp();
        CustomVar::playVoice = true;
    }
    // The bounce's end, and the frame in which the transition starts.
    static void bounceAndTurn() {
        advance(bounces::kPress.duration());
        frames(1);
    }
    std::size_t count(const std::string& event) const { return events(event).size(); }
    // Position of the first trace event of a kind; the trace's length when there is none.
    std::size_t firstOf(const std::string& event) const {
        // An event that never came yields trace.size(), which is not less than the index of any
        // recorded one. The order checks therefore fail, not pass, when a stop event is missing.
        auto it = std::find_if(trace.begin(), trace.end(), [&](const auto& e) { return e.event == event; });
        return static_cast<std::size_t>(it - trace.begin());
    }
    enum class Way { Home, Previous, Next, Back };
    // The three buttons go through press and Back through the key, so one table or loop can drive
    // all four ways out.
    void leave(Way way) {
        switch (way) {
            case Way::Home:
                return press(page->homeButton());
            case Way::Previous:
                return press(page->previousButton());
            case Way::Next:
                return press(page->nextButton());
            case Way::Back:
                return pressBack();
        }
    }
    std::string transitionKind() const {
        const auto found = events("transition");
        // Tells the kind of the first transition only; a second one shows up in count alone, so
        // tests that must rule it out check both.
        return found.empty() ? "" : found.front().field("kind");
    }
};

// The rows alternate between a fade without depth test and a page turn with it, so a depth setting
// left over from the row before would fail the next one.
TEST_F(LeavingTest, EachWayOutBouncesForHalfASecondThenTurnsToItsScreen) {
    const struct {
        const char* label;
        Way by;
        Target target;
        const char* kind;
        bool depthTest;
        const char* screen;
    } waysOut[] = {
        {"home", Way::Home, Target::Home, "fade", false, "SceneMenu"},
        {"previous", Way::Previous, Target::Previous, "page_turn_back", true, "StoryPageStandIn"},
        {"back key", Way::Back, Target::Home, "fade", false, "SceneMenu"},
        {"next", Way::Next, Target::Next, "page_turn", true, "StoryPageStandIn"},
    };
    for (const auto& way : waysOut) {
        SCOPED_TRACE(way.label);
        // The trace is emptied before each round, because firstOf and front() would otherwise find
        // the previous round's events.
        trace.clear();
        open();
        advance(5.0f);  // mid-narration
        leave(way.by);
        EXPECT_EQ(page->closingTo(), way.target);
        EXPECT_EQ(sounds().back(), "sfx/touch");
        const double bounce = secondsUntil([&] { return count("transition") > 0; }, 2);
        EXPECT_NEAR(bounce, 0.5, 2 * kFrame);
        EXPECT_EQ(transitionKind(), way.kind);
        EXPECT_EQ(events("transition").front().field("duration"), std::to_string(1.0));
        EXPECT_EQ(eng::Director::getInstance()->isDepthTest(), way.depthTest);
        // The page's sound stops before the next screen is built.
        EXPECT_LT(firstOf("effects_stop_all"), firstOf("transition"));
        EXPECT_LT(firstOf("music_stop"), firstOf("transition"));
        advance(1.0f);
        EXPECT_EQ(currentScreen(), way.screen);
    }
}

TEST_F(LeavingTest, TheBackKeyBouncesHomeAlsoInTheMiddleOfAnAnimation) {
    open();
    tap({500, 400});  // the figure
    advance(0.5f);
    pressBack();
    // The key has no button of its own: its bounce runs on the Home button, as the one action
    // there.
    EXPECT_EQ(page->homeButton()->getNumberOfRunningActions(), 1u);
    bounceAndTurn();
    EXPECT_EQ(transitionKind(), "fade");
}

TEST_F(LeavingTest, LeavingStopsTheNarrationButNotThePicturesAnimations) {
    open();
    press(page->nextButton());
    advance(0.2f);
    // Tapped 0.2 s into the bounce, the bob lasts until about 1.2 s after the press, while the
    // page starts to leave at about 0.5 s.
    tap({500, 400});  // the figure bobs for 1 s, past the bounce's end
    bounceAndTurn();
    ASSERT_EQ(count("transition"), 1u);
    EXPECT_EQ(page->getNumberOfRunningActions(), 0u);  // the narration timeline
    EXPECT_GT(testPage->figure->getNumberOfRunningActions(), 0u);
    const float during = testPage->figure->getPositionY();
    frames(6);
    // A changed height shows the bob is still being stepped, which a count of running actions
    // alone would not prove.
    EXPECT_NE(testPage->figure->getPositionY(), during);
    EXPECT_FALSE(played("sfx/vid10a"));  // line 1 would have come at 1 s
}

TEST_F(LeavingTest, AutomaticReadingTurnsThePageWhenTheNarrationEndsWithoutABounce) {
    CustomVar::autoPlay = true;
    open();
    const double turn = secondsUntil([&] { return count("transition") > 0; });
    EXPECT_NEAR(turn, 15.0, 2 * kFrame);
    EXPECT_EQ(transitionKind(), "page_turn");
    EXPECT_EQ(page->closingTo(), Target::Next);
    // Full scale here goes with a turn that came without a press on Next.
    EXPECT_EQ(page->nextButton()->getScale(), 1.0f);
    EXPECT_TRUE(CustomVar::playVoice);
}

TEST_F(LeavingTest, LeavingAutomaticReadingLetsTheNextPageReadAloud) {
    CustomVar::autoPlay = true;
    // Starts from false, against SetUp, so that true at the end can only come from leaving.
    CustomVar::playVoice = false;
    open();
    press(page->homeButton());
    advance(bounces::kPress.duration());
    EXPECT_TRUE(CustomVar::playVoice);
}

TEST_F(LeavingTest, TheFirstCloseWinsAndTheRestChangeNothing) {
    // Home is in the list too, so a repeat of the same button is tried as well as a different one.
    for (Way second : {Way::Home, Way::Previous, Way::Next, Way::Back}) {
        SCOPED_TRACE(static_cast<int>(second));
        trace.clear();
        open();
        press(page->homeButton());
        advance(0.25f);
        // Taken after the first press, so its touch sound is already counted; an equal number
        // later means the ignored press was silent.
        const std::size_t sounded = sounds().size();
        leave(second);
        EXPECT_EQ(sounds().size(), sounded);
        EXPECT_EQ(page->closingTo(), Target::Home);
        EXPECT_EQ(page->previousButton()->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(page->nextButton()->getNumberOfRunningActions(), 0u);
        // 0.25 s and 0.25 s add up to the half-second bounce, which puts the third attempt right
        // at its end.
        advance(0.25f);
        leave(second);  // right after the close, before the transition takes input away
        frames(1);
        advance(1.0f);
        EXPECT_EQ(count("transition"), 1u);
        EXPECT_EQ(transitionKind(), "fade");
        EXPECT_EQ(count("music_stop"), 1u);
    }
}

TEST_F(LeavingTest, TheAutomaticTurnDuringABouncePendingChangesNothing) {
    CustomVar::autoPlay = true;
    open();
    advance(14.8f);
    press(page->homeButton());  // its bounce ends at 15.3 s, after the narration's end
    bounceAndTurn();
    EXPECT_EQ(count("transition"), 1u);
    // The kind tells which way won: the automatic turn at 15 s would have given page_turn.
    EXPECT_EQ(transitionKind(), "fade");
    EXPECT_EQ(page->closingTo(), Target::Home);
    EXPECT_EQ(page->voiceSwitch()->getSelectedIndex(), 1u);  // the narration still ended
}

TEST_F(LeavingTest, TheSwitchesStayLiveDuringTheBounce) {
    open();
    press(page->homeButton());
    press(page->panelSwitch());
    EXPECT_FALSE(CustomVar::showNaration);
    press(page->voiceSwitch());
    EXPECT_FALSE(CustomVar::playVoice);
    const auto names = sounds();
    // One touch for Home and one for each switch, so neither switch was muted by the pending
    // close.
    EXPECT_EQ(std::count(names.begin(), names.end(), "sfx/touch"), 3);
    bounceAndTurn();
    EXPECT_EQ(count("transition"), 1u);
}

}  // namespace
