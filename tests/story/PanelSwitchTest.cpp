// The text-panel switch: the panel, its four lines and both switches slide together,
// 1 s each way, and the choice carries over to the next page.
#include <array>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "services/CustomVar.h"
#include "tests/story/StoryPageTest.h"

namespace {

// Positions in a fixed order that sliding() repeats index by index; reorder one without the other
// and nodes are compared with the wrong places.
struct Places {
    std::array<eng::Vec2, 7> at;  // panel, lines 1 to 4, voice switch, panel switch
};
// The two tables differ in y alone. Hiding lifts the panel and its lines by 129 (704 to 833, 747
// to 876) and both switches by 120 (590 to 710).
const Places kShown{{{{558, 704}, {558, 747}, {558, 721}, {558, 695}, {558, 669}, {870, 590}, {970, 590}}}};
const Places kHidden{{{{558, 833}, {558, 876}, {558, 850}, {558, 824}, {558, 798}, {870, 710}, {970, 710}}}};

class PanelSwitchTest : public test::StoryPageTest {
protected:
    std::array<eng::Node*, 7> sliding() const {
        return {page->panel(),          page->narrationLine(0), page->narrationLine(1), page->narrationLine(2),
                page->narrationLine(3), page->voiceSwitch(),    page->panelSwitch()};
    }
    void expectAt(const Places& places) const {
        const auto nodes = sliding();
        for (std::size_t i = 0; i < nodes.size(); ++i)
            EXPECT_TRUE(nodes[i]->getPosition().equals(places.at[i], 1e-3f))
                << "node " << i << " at (" << nodes[i]->getPositionX() << ", " << nodes[i]->getPositionY() << ")";
    }
};

// The flag is set before open(), since the page takes its layout from it at that moment. Selected
// index 1 goes with the shown panel, 0 with the hidden one.
TEST_F(PanelSwitchTest, OpensAsTheLastPageLeftThePanel) {
    const struct {
        bool shown;
        const Places& places;
        unsigned index;
    } cases[] = {{true, kShown, 1}, {false, kHidden, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown ? "shown" : "hidden");
        CustomVar::showNaration = c.shown;
        open();
        expectAt(c.places);
        EXPECT_EQ(page->panelSwitch()->getSelectedIndex(), c.index);
    }
}

// The flag and the switch's index change with the press, before the slide is over. The slide takes
// 60 frames: after 59 the panel is still short of 833, and the next frame lands it.
TEST_F(PanelSwitchTest, HidesInOneSecondAndShowsAgain) {
    open();
    press(page->panelSwitch());
    EXPECT_FALSE(CustomVar::showNaration);
    EXPECT_EQ(page->panelSwitch()->getSelectedIndex(), 0u);
    EXPECT_TRUE(played("sfx/touch"));
    frames(59);
    EXPECT_LT(page->panel()->getPositionY(), 833);
    frames(1);
    expectAt(kHidden);

    press(page->panelSwitch());
    EXPECT_TRUE(CustomVar::showNaration);
    advance(1.0f);
    expectAt(kShown);
}

// Turning back takes a full second even though half the way is left: one frame proves the
// direction, the other 59 complete the 60.
TEST_F(PanelSwitchTest, PressedMidSlideTurnsBackFromWhereItIsInOneSecond) {
    open();
    press(page->panelSwitch());  // hiding
    advance(0.5f);
    const float turnedAt = page->panel()->getPositionY();
    EXPECT_GT(turnedAt, 704);
    EXPECT_LT(turnedAt, 833);
    press(page->panelSwitch());  // showing again, from there
    EXPECT_TRUE(CustomVar::showNaration);
    frames(1);
    EXPECT_LT(page->panel()->getPositionY(), turnedAt);
    frames(59);
    expectAt(kShown);
    frames(30);
    expectAt(kShown);  // the first slide was stopped, not merely overtaken
}

// An invisible voice switch still counts as the sixth node of sliding(), so it must reach (870,
// 710) with the rest.
TEST_F(PanelSwitchTest, TheHiddenVoiceSwitchOfAutomaticReadingSlidesToo) {
    CustomVar::autoPlay = true;
    CustomVar::playVoice = true;
    open();
    EXPECT_FALSE(page->voiceSwitch()->isVisible());
    press(page->panelSwitch());
    advance(1.0f);
    expectAt(kHidden);
}

}  // namespace
