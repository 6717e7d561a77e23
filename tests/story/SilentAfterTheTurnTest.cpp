// A page that has left is silent: on the automatic turn from page 1 to page 2, page 1's
// pictures go on moving through the page turn, but nothing of page 1 sounds after its
// closing step and its last finish step chains on to nothing.
#include <algorithm>

#include "app/ScreenTable.h"
#include "engine/nodes/Sprite.h"
#include "services/CustomVar.h"
#include "services/screen/Destinations.h"
#include "tests/story/StoryPageTest.h"

namespace {

using test::kFrame;

class SilentAfterTheTurnTest : public test::StoryPageTest {
protected:
    void SetUp() override {
        StoryPageTest::SetUp();
        Destinations::install(screenTable());  // the real page 2
        addPlaceholders(placeholders::kPage2);
        CustomVar::autoPlay = true;
        CustomVar::playVoice = true;
    }
};

TEST_F(SilentAfterTheTurnTest, PageOneFallsSilentAndStopsChainingWhenItTurnsToPageTwo) {
    openPageOne();
    EXPECT_NEAR(secondsUntil([&] { return !events("transition").empty(); }), 20.3, 2 * kFrame);
    // The apple (started at 18.2 s) is still falling; its finish would start the flowers.
    EXPECT_FALSE(page1->readyApel);
    EXPECT_GT(page1->apel->getNumberOfRunningActions(), 0u);
    const std::size_t before = sounds().size();
    const auto heard = record(1.0 - kFrame);                         // the page turn: page 1 is still on screen
    EXPECT_TRUE(page1->readyApel);                                   // the apple has finished...
    EXPECT_EQ(page1->bungaKupu01->getNumberOfRunningActions(), 0u);  // ...and nothing chained on
    EXPECT_EQ(page1->kupuKupu->getNumberOfRunningActions(), 0u);
    EXPECT_GT(sounds().size(), before);  // page 2 has begun to sound meanwhile
    for (const auto& sound : heard) {
        EXPECT_FALSE(sound.name.starts_with("sfx/vid01")) << sound.name;
        for (const char* ofPageOne : {"01Monyet", "01Kura", "01Rubah", "01Apel1", "01Apel2", "01Kupu"})
            EXPECT_FALSE(sound.name.ends_with(ofPageOne)) << sound.name;
    }
    frames(2);
    EXPECT_EQ(currentScreen(), "SceneRead02");
}

}  // namespace
