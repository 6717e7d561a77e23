// Automatic reading on page 1: the animations follow one another in a loop, monkey,
// turtle, fox, apple, flowers, while the narration runs, and the page turns at its end.
#include "services/CustomVar.h"
#include "tests/story/StoryPageTest.h"

namespace {

using test::kFrame;

class AutomaticReadingTest : public test::StoryPageTest {
protected:
    void SetUp() override {
        StoryPageTest::SetUp();
        CustomVar::autoPlay = true;
        CustomVar::playVoice = true;
    }
};

TEST_F(AutomaticReadingTest, TheChainLoopsUntilTheNarrationTurnsThePage) {
    openPageOne();
    // Each animation's first sound marks its start: 1.6, 2.5, 2.0, 2.4 and 3.6 s long.
    const struct {
        double at;
        const char* sound;
    } starts[] = {
        {1.6, "sfx/Shared/01Kura"},   {4.1, "sfx/Shared/01Rubah"},   {6.1, "sfx/Shared/01Apel1"},
        {8.5, "sfx/Shared/01Bunga"},  {12.1, "sfx/Shared/01Monyet"}, {13.7, "sfx/Shared/01Kura"},
        {16.2, "sfx/Shared/01Rubah"}, {18.2, "sfx/Shared/01Apel1"},
    };
    EXPECT_EQ(sounds().front(), "sfx/Shared/01Monyet");  // the head starts with the page
    const auto heard = record(22);
    std::size_t next = 0;
    for (const auto& sound : heard) {
        if (next < std::size(starts) && sound.name == starts[next].sound) {
            EXPECT_NEAR(sound.at, starts[next].at, 2 * kFrame) << sound.name;
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(starts));
    ASSERT_EQ(events("transition").size(), 1u);
    EXPECT_EQ(events("transition").front().field("kind"), "page_turn");
    EXPECT_EQ(currentScreen(), "StoryPageStandIn");
}

}  // namespace
