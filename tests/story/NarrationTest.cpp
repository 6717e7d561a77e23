// The narration timeline: the four lines voiced and shown in red one after another, the
// end of the narration, and the voice switch.
#include <filesystem>

#include "engine/base/Color.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemToggle.h"
#include "services/CustomVar.h"
#include "tests/story/StoryPageTest.h"

namespace {

using test::kFrame;

class NarrationTest : public test::StoryPageTest {
protected:
    void SetUp() override {
        StoryPageTest::SetUp();
        CustomVar::playVoice = true;
    }
};

TEST_F(NarrationTest, VoicesEachLineInRedAtItsTimeThenEndsWithTheSwitchOff) {
    open();
    EXPECT_EQ(page->voiceSwitch()->getSelectedIndex(), 0u);
    EXPECT_EQ(redLine(), -1);
    const struct {
        const char* voice;
        double at;  // seconds after the page opened
    } lines[] = {{"sfx/vid10a", 1.0}, {"sfx/vid10b", 3.0}, {"sfx/vid10c", 6.0}, {"sfx/vid10d", 10.0}};
    double elapsed = 0;
    for (int line = 0; line < 4; ++line) {
        elapsed += secondsUntil([&] { return played(lines[line].voice); });
        EXPECT_NEAR(elapsed, lines[line].at, 2 * kFrame) << lines[line].voice;
        EXPECT_EQ(redLine(), line);
        for (int other = 0; other < 4; ++other) {
            if (other == line) continue;
            EXPECT_EQ(page->narrationLine(other)->getColor(), eng::Color3B::BLACK) << "line " << other;
        }
    }
    elapsed += secondsUntil([&] { return page->voiceSwitch()->getSelectedIndex() == 1; });
    EXPECT_NEAR(elapsed, 15.0, 2 * kFrame);
    EXPECT_EQ(redLine(), -1);
    EXPECT_EQ(currentScreen(), "TestPage");  // reading alone: the page stays
}

TEST_F(NarrationTest, SwitchedOffMidLineStopsTheVoiceAndLeavesTheRestSilent) {
    open();
    advance(5.0f);  // line 2 is being read
    const int lineTwo = idOf("sfx/vid10b");
    ASSERT_GT(lineTwo, 0);
    press(page->voiceSwitch());
    EXPECT_EQ(page->voiceSwitch()->getSelectedIndex(), 1u);
    EXPECT_FALSE(CustomVar::playVoice);
    EXPECT_EQ(player->findEffect(lineTwo)->state, eng::EffectState::Stopped);
    EXPECT_EQ(redLine(), 1);

    advance(14.0f);  // past the end of the narration
    EXPECT_FALSE(played("sfx/vid10c"));
    EXPECT_FALSE(played("sfx/vid10d"));
    EXPECT_EQ(redLine(), 1);  // line 2 stays red: only line 4 is set black at the end
    EXPECT_EQ(page->voiceSwitch()->getSelectedIndex(), 1u);
}

TEST_F(NarrationTest, SwitchedOnAgainStartsOverFromLineOneAfterASecond) {
    open();
    advance(5.0f);
    press(page->voiceSwitch());  // off
    advance(2.0f);
    press(page->voiceSwitch());  // on
    EXPECT_TRUE(CustomVar::playVoice);
    const std::size_t before = sounds().size();
    auto lineOneAgain = [&] {
        const auto names = sounds();
        for (std::size_t i = before; i < names.size(); ++i)
            if (names[i] == "sfx/vid10a") return true;
        return false;
    };
    EXPECT_NEAR(secondsUntil(lineOneAgain), 1.0, 2 * kFrame);
    EXPECT_EQ(redLine(), 0);
    // The old timeline is gone: its end would have come 15 s after the opening.
    advance(9.0f);
    EXPECT_EQ(page->voiceSwitch()->getSelectedIndex(), 0u);
    EXPECT_NEAR(secondsUntil([&] { return page->voiceSwitch()->getSelectedIndex() == 1; }), 15.0 - 1.0 - 9.0,
                2 * kFrame);
}

TEST_F(NarrationTest, AfterTheEndTheSwitchReadsThePageAgain) {
    open();
    advance(16.0f);
    ASSERT_EQ(page->voiceSwitch()->getSelectedIndex(), 1u);
    press(page->voiceSwitch());
    EXPECT_EQ(page->voiceSwitch()->getSelectedIndex(), 0u);
    advance(1.0f);
    EXPECT_EQ(redLine(), 0);
}

TEST_F(NarrationTest, OpenedWithTheVoiceOffNothingIsReadUntilTheSwitchIsPressed) {
    CustomVar::playVoice = false;
    open();
    EXPECT_EQ(page->voiceSwitch()->getSelectedIndex(), 1u);
    advance(25.0f);
    EXPECT_EQ(redLine(), -1);
    EXPECT_FALSE(played("sfx/vid10a"));
    press(page->voiceSwitch());
    advance(1.0f);
    EXPECT_TRUE(played("sfx/vid10a"));
}

TEST_F(NarrationTest, AMissingVoiceKeepsTheTimelineAndItsColours) {
    std::filesystem::remove(assets() + "sfx/vid10b.ogg");
    open();
    advance(4.5f);
    EXPECT_FALSE(played("sfx/vid10b"));
    EXPECT_EQ(redLine(), 1);
    press(page->voiceSwitch());  // stops the -1 of the missing voice like any id
    EXPECT_EQ(page->voiceSwitch()->getSelectedIndex(), 1u);
}

}  // namespace
