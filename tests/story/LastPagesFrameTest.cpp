// Pages 8 and 9 on the frame: their narration, their automatic chain and turn, and where
// Previous and Next lead.
#include <functional>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/platform/Utf8.h"
#include "engine/scene/Director.h"
#include "services/CustomVar.h"
#include "story/SceneRead08.h"
#include "story/SceneRead09.h"
#include "tests/story/LastPagesTest.h"

namespace {

using test::kFrame;

// The two openers give pages of different classes one signature, so the tables below can hold them
// as plain function pointers.
class LastPagesFrameTest : public test::LastPagesTest {
protected:
    static StoryPage* openEight() { return openPage<SceneRead08>(); }
    static StoryPage* openNine() { return openPage<SceneRead09>(); }
    // An empty string when nothing has turned yet, so a comparison fails with a message instead of
    // reading the front of an empty list. It looks at the whole trace, so each case must clear the
    // trace first.
    std::string firstTransition() const {
        const auto found = events("transition");
        return found.empty() ? "" : found.front().field("kind");
    }
};

TEST_F(LastPagesFrameTest, TheNarrationOpensAsWrittenAndHasItsLengthInCharacters) {
    const struct {
        StoryPage* (*open)();
        const char* opening[4];
        std::size_t characters[4];
    } pages[] = {
        {openEight,
         {"Kura-kura pun sadar, ", "Kali ini ia tidak bisa ", "Dengan dibantu teman-temannya, ",
          "Semakin lama, pohon pisang "},
         {49, 68, 84, 63}},
        {openNine,
         {"Monyet merasa sangat kesakitan ", "Namun, Kura-Kura sahabatnya ", "Kura-kura berjalan meninggalkan ",
          "Itu adalah hukuman "},
         {56, 55, 62, 67}},
    };
    for (const auto& p : pages) {
        StoryPage* opened = p.open();
        for (int i = 0; i < 4; ++i) {
            const std::string& text = opened->narrationLine(i)->getString();
            // Only the start of each line is spelled out; its length, checked next, guards the
            // rest against lost or added characters.
            EXPECT_TRUE(text.starts_with(p.opening[i])) << text;
            // Counted after decoding, so a character that takes several bytes in UTF-8 counts
            // once.
            EXPECT_EQ(eng::decodeUtf8(text).size(), p.characters[i]) << text;
        }
    }
}

TEST_F(LastPagesFrameTest, AutomaticReadingLoopsTheChainAndTurnsWhenTheNarrationEnds) {
    CustomVar::autoPlay = true;
    CustomVar::playVoice = true;
    // Times are in seconds from the opening of the page. Page 8's list covers two rounds, the
    // second being the first moved by 5.4 s: 1.6 becomes 7.0, 3.6 becomes 9.0 and 5.4 becomes
    // 10.8.
    const struct {
        const char* label;
        StoryPage* (*open)();
        // Each animation's first sound marks its start.
        std::vector<test::StoryPageTest::TimedSound> starts;
        double turnsAt;
        const char* kind;
        // Expected on for a page turn and off for a fade.
        bool depthTest;
        const char* next;
    } pages[] = {
        {"page 8: turtles, monkey, bananas, 5.4 s a round",
         openEight,
         {{1.6, "sfx/Shared/08Mata"},
          {3.6, "sfx/Shared/04Pohon"},
          {5.4, "sfx/Shared/07Kura3"},
          {7.0, "sfx/Shared/08Mata"},
          {9.0, "sfx/Shared/04Pohon"},
          {10.8, "sfx/Shared/07Kura3"}},
         19.9,
         "page_turn",
         true,
         "SceneRead09"},
        {"page 9: the page turns while the sporty turtle walks",
         openNine,
         {{3.4, "sfx/Shared/09Kura1"}, {12.1, "sfx/Shared/07Kura2"}},
         16.6,
         "fade",
         false,
         "SceneTamat"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.label);
        // A transition left over from the page before would end the recording at once and be taken
        // for this page's own.
        trace.clear();
        p.open();
        const double opened = now();
        // Stops at the first transition. The limit of 25 s lies beyond the later of the two turns,
        // at 19.9 s, so a page that never turns fails instead of hanging.
        const auto heard = recordUntil([&] { return !events("transition").empty(); }, 25);
        std::size_t next = 0;
        for (const auto& sound : heard) {
            // Sounds between the expected ones are passed over, and `next` moves on only when the
            // one now due is heard. A missing start therefore holds up all those after it, and the
            // count below falls short.
            if (next < p.starts.size() && sound.name == p.starts[next].name) {
                EXPECT_NEAR(sound.at, p.starts[next].at, 2 * kFrame) << sound.name;
                ++next;
            }
        }
        EXPECT_EQ(next, p.starts.size());
        // No frame has run since the recording stopped, so this is the moment of the turn itself.
        EXPECT_NEAR(now() - opened, p.turnsAt, 2 * kFrame);
        EXPECT_EQ(firstTransition(), p.kind);
        EXPECT_EQ(eng::Director::getInstance()->isDepthTest(), p.depthTest);
        // The transition is traced before the new screen becomes the current one, which takes one
        // more frame.
        frames(1);
        EXPECT_EQ(currentScreen(), p.next);
    }
}

TEST_F(LastPagesFrameTest, PreviousAndNextTurnToTheNeighboursTheLastPageFadesToTheEnd) {
    const struct {
        const char* label;
        StoryPage* (*open)();
        // Picks the button to press: Next when true, Previous when false.
        bool next;
        const char* kind;
        bool depthTest;
        const char* screen;
    } ways[] = {
        {"8 previous", openEight, false, "page_turn_back", true, "StoryPageStandIn"},
        {"8 next", openEight, true, "page_turn", true, "SceneRead09"},
        {"9 previous", openNine, false, "page_turn_back", true, "SceneRead08"},
        {"9 next", openNine, true, "fade", false, "SceneTamat"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.label);
        trace.clear();
        StoryPage* opened = way.open();
        press(way.next ? opened->nextButton() : opened->previousButton());
        // The transition must wait for the button's bounce of half a second; an immediate turn
        // fails here as well as a late one.
        const double bounce = secondsUntil([&] { return !events("transition").empty(); }, 2);
        EXPECT_NEAR(bounce, 0.5, 2 * kFrame);
        EXPECT_EQ(firstTransition(), way.kind);
        EXPECT_EQ(eng::Director::getInstance()->isDepthTest(), way.depthTest);
        frames(1);
        EXPECT_EQ(currentScreen(), way.screen);
    }
}

}  // namespace
