// Page 7: its narration, its seventeen tap targets, the banana-peel stages in turn, the
// overlapping rectangles, the flowers' scale, the sailing ship, its sheets gone missing,
// and automatic reading up to the turn.
#include <string>
#include <vector>

#include "services/screen/Destinations.h"
#include "story/SceneRead07.h"
#include "tests/story/PageChecks.h"
#include "tests/support/app/StandInScreens.h"

namespace {

using test::kFrame;
using P = SceneRead07;

// One point serves all three peel stages; kulitPisangStage decides which of them a touch plays.
constexpr eng::Vec2 kMonkey{700, 580};
// Shares its index with kFlowers and with the arrays of parts and flags in the tests: entry k
// belongs to flower k + 1. Reordering one of them alone would pair a flower with another one's
// note.
const char* const kNotes[] = {
    "sfx/Shared/07Bunga01Do",  "sfx/Shared/07Bunga02Re", "sfx/Shared/07Bunga03Mi", "sfx/Shared/07Bunga04Fa",
    "sfx/Shared/07Bunga05Sol", "sfx/Shared/07Bunga06La", "sfx/Shared/07Bunga07Si", "sfx/Shared/07Bunga08Doo",
};
// Each flower's hit point, left to right.
constexpr eng::Vec2 kFlowers[] = {{22, 370},  {80, 370},  {134, 370}, {192, 370},
                                  {251, 370}, {304, 370}, {364, 370}, {421, 370}};

class SceneRead07Test : public test::PageTest<SceneRead07> {
protected:
    void SetUp() override {
        PageTest::SetUp();
        Destinations::row(Destination::Page8) = &standins::storyPage;
        addSounds(placeholders::kPage7);
    }
};

TEST_F(SceneRead07Test, TheNarrationOpensAsWrittenAndHasItsLengthInCharacters) {
    test::expectNarration(open(), {
                                      {"Sampai di puncak, Monyet", 72},
                                      {"Hmm... pisang ini sungguh lezat.", 78},
                                      {"Karenanya, Monyet menghabiskan semua", 63},
                                      {"Tidak menyisakan satu pun", 54},
                                  });
}

TEST_F(SceneRead07Test, EachTargetPlaysItsAnimationAndSoundsAndLeavesThePageAsItWas) {
    addPlaceholders(placeholders::kPage7);
    open();
    // The order matters: the cases run one after another on the same open page, and stage 2 can be
    // reached only after stage 1 has ended. The trailing false of the first two stages waives the
    // check that the page is as it was.
    std::vector<TapTargetCase> cases = {
        // The first two stages leave peels and bananas on the ground; the third brings them back.
        {"peel stage 1",
         kMonkey,
         &P::monyetKepala,
         &P::readyKulitPisang1,
         2.0,
         {{0, "sfx/Shared/07Monyet"}, {1.0, "sfx/Shared/02Batu2"}, {2.0, "sfx/Shared/02Turun"}},
         false},
        {"peel stage 2",
         kMonkey,
         &P::monyetKepala,
         &P::readyKulitPisang2,
         2.0,
         {{0, "sfx/Shared/07Monyet"}, {1.0, "sfx/Shared/02Batu2"}, {1.8, "sfx/Shared/02Turun"}},
         false},
        {"peel stage 3",
         kMonkey,
         &P::monyetKepala,
         &P::readyKulitPisang3,
         2.8,
         {{0, "sfx/Shared/07Monyet"}, {1.3, "sfx/Shared/02Batu2"}, {1.8, "sfx/Shared/02Turun"}}},
        {"turtle",
         {519, 275},
         &P::kuraBiasaKepala,
         &P::readyKuraKura,
         2.4,
         {{0, "sfx/Shared/07Asap"},
          {0, "sfx/Shared/07Kura1"},
          {1.2, "sfx/Shared/07Asap"},
          {1.2, "sfx/Shared/07Kura1"}}},
        {"sporty turtle", {410, 270}, &P::kuraSportyKepala, &P::readyKuraTopi, 1.6, {{0, "sfx/Shared/07Kura2"}}},
        {"girl turtle", {228, 287}, &P::kuraGirlyKepala, &P::readyKuraCewek, 1.2, {{0, "sfx/Shared/07Kura3"}}},
        {"crocodile",
         {158, 530},
         &P::buayaKepala,
         &P::readyBuaya,
         2.1,
         {{0, "sfx/Shared/04Pohon"}, {0.9, "sfx/Shared/07Buaya"}}},
        {"rabbit and squirrel",
         {935, 480},
         &P::kelinci,
         &P::readyKelinciTupai,
         1.3,
         {{0, "sfx/Shared/03Rakun"}, {0.8, "sfx/Shared/03Tupai"}}},
        {"hen", {486, 440}, &P::ayam, &P::readyAyam, 2.1, {{0, "sfx/Shared/02Batu1"}, {0.5, "sfx/Shared/07Ayam"}}},
    };
    // Pointers to members, so that eight nearly identical cases can be built in a loop instead of
    // being written out; both arrays must stay in the order of the notes.
    eng::Sprite* P::*const flowers[] = {&P::bunga1, &P::bunga2, &P::bunga3, &P::bunga4,
                                        &P::bunga5, &P::bunga6, &P::bunga7, &P::bunga8};
    bool P::*const ready[] = {&P::readyBunga1, &P::readyBunga2, &P::readyBunga3, &P::readyBunga4,
                              &P::readyBunga5, &P::readyBunga6, &P::readyBunga7, &P::readyBunga8};
    for (std::size_t k = 0; k < 8; ++k)
        cases.push_back({kNotes[k], kFlowers[k], flowers[k], ready[k], 1.0, {{0, kNotes[k]}}});
    // The ship sails without end, so its pose after a tap never matches the one before it. It is
    // named here to be left out of that comparison.
    expectTapTargets(cases, {shown->kapalLewat});
}

TEST_F(SceneRead07Test, TouchesOnTheMonkeyPlayTheStagesInTurnAndNothingWhileOneRuns) {
    open();
    bool P::*const ready[] = {&P::readyKulitPisang1, &P::readyKulitPisang2, &P::readyKulitPisang3};
    // The fourth round shows that the counter goes from 3 back to 1.
    for (int stage : {1, 2, 3, 1}) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(shown->kulitPisangStage, stage);
        tap(kMonkey);
        EXPECT_FALSE(shown->*ready[stage - 1]);
        // Half a second in is a quiet moment for every stage: the first sound comes at 0 s and the
        // next at 1.0 or 1.3 s. A sound counted after the second tap could therefore come only
        // from that tap.
        advance(0.5f);
        const std::size_t heard = sounds().size();
        tap(kMonkey);  // during the stage
        frames(1);
        EXPECT_EQ(sounds().size(), heard);
        // The counter still names the running stage. It moves on only when the stage is over,
        // which the check at the top of the next round sees.
        EXPECT_EQ(shown->kulitPisangStage, stage);
        secondsUntil([&] { return shown->*ready[stage - 1]; });
        frames(1);
    }
    // The fourth touch found the peels in the monkey's hand and the bananas in the tree.
    EXPECT_EQ(shown->kulitPisangStage, 2);
}

TEST_F(SceneRead07Test, AfterTheThirdStageThePeelsAreInTheHandAndTheBananasInTheTree) {
    open();
    // The homes are the places the parts have before the first stage. The three peels share one
    // spot in the hand, while each banana has its own in the tree.
    const struct {
        const eng::Sprite* part;
        eng::Vec2 home;
    } parts[] = {
        {shown->kulitPisang1, {685, 430}}, {shown->kulitPisang2, {685, 430}}, {shown->kulitPisang3, {685, 430}},
        {shown->pisang1, {780, 627}},      {shown->pisang2, {740, 624}},      {shown->pisang3, {792, 619}},
        {shown->pisang4, {749, 611}},
    };
    // Stage 1 is checked halfway through the story so that the homes below prove something: peel 1
    // has really left (685, 430), and banana 1 has dropped 500 points, from 627 to 127.
    tap(kMonkey);
    secondsUntil([&] { return shown->readyKulitPisang1; });
    EXPECT_TRUE(shown->kulitPisang1->getPosition().equals({520, 315}, 1e-3f));  // thrown down
    EXPECT_TRUE(shown->pisang1->getPosition().equals({780, 127}, 1e-3f));       // fallen
    for (bool P::*ready : {&P::readyKulitPisang2, &P::readyKulitPisang3}) {
        frames(1);
        tap(kMonkey);
        secondsUntil([&] { return shown->*ready; });
    }
    for (const auto& p : parts) {
        EXPECT_TRUE(p.part->getPosition().equals(p.home, 1e-3f)) << p.home.x << ", " << p.home.y;
        // Being back in place is not enough: a part that had faded out on the ground must be fully
        // visible again too.
        EXPECT_EQ(p.part->getOpacity(), 255);
    }
}

// A touch goes to the first target in the page's order that contains the point and is ready. Each
// row names the target that wins and the one behind it, which the same point reaches while the
// winner is busy.
TEST_F(SceneRead07Test, WhereRectanglesOverlapTheFirstReadyTargetPlays) {
    const struct {
        const char* label;
        eng::Vec2 at;
        bool P::*first;
        bool P::*then;
    } cases[] = {
        {"girl turtle over flower 2", {80, 322}, &P::readyKuraCewek, &P::readyBunga2},
        {"girl turtle over flower 5", {250, 325}, &P::readyKuraCewek, &P::readyBunga5},
        {"hen over flower 8", {437, 390}, &P::readyAyam, &P::readyBunga8},
        {"turtle on the sporty turtle's edge", {454, 250}, &P::readyKuraKura, &P::readyKuraTopi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row needs a fresh page, since the girl turtle appears in two rows and would still
        // be busy from the one before.
        open();
        tap(c.at);
        EXPECT_FALSE(shown->*c.first);
        EXPECT_TRUE(shown->*c.then);
        tap(c.at);
        EXPECT_FALSE(shown->*c.then);
    }
}

TEST_F(SceneRead07Test, TheFlowersTappedLeftToRightPlayTheScaleUpwards) {
    open();
    for (const eng::Vec2& flower : kFlowers) {
        tap(flower);
        frames(6);
    }
    // Each flower sounds at the moment of its tap, so nothing new may be heard here. The 1.5 s
    // also outlast a flower's 1.0 s, so that the flags checked at the end are back even for the
    // last one tapped.
    const auto heard = record(1.5);
    std::vector<std::string> notes;
    for (const std::string& sound : sounds())
        if (sound.starts_with("sfx/Shared/07Bunga")) notes.push_back(sound);
    EXPECT_EQ(notes, std::vector<std::string>(std::begin(kNotes), std::end(kNotes)));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(shown->readyBunga1 && shown->readyBunga8);
}

TEST_F(SceneRead07Test, TheShipSailsItsThirtySecondRoundForEverAndATouchOnItPlaysNothing) {
    addPlaceholders(placeholders::kPage7);
    open();
    EXPECT_EQ(shown->kuraBiasaAsap1->getOpacity(), 0);  // the smoke shows only while the turtle fumes
    EXPECT_EQ(shown->kuraBiasaAsap2->getOpacity(), 0);
    const std::size_t heard = sounds().size();
    tap({348, 594});
    frames(1);
    EXPECT_EQ(sounds().size(), heard);
    // Sampled 0.75 s into a round, halfway through its first bobbing step up.
    auto expectShipAt = [&](double x) {
        // The ship covers 800 points in 15 s, about 53 a second, so a tolerance of one point
        // allows an error of only some 0.02 s.
        EXPECT_NEAR(shown->kapalLewat->getPositionX(), x, 1.0);
        EXPECT_NEAR(shown->kapalLewat->getPositionY(), 598 + 5, 1.0);
    };
    // The frames that have already passed are taken off, so that the sample falls at 0.75 s: 0.75
    // of 15 s times 800 points is the 40 added to each x.
    advance(0.75f - 2 * kFrame);
    expectShipAt(345 + 40);
    // The ship starts at 345, partway along its course, so its first leg lasts only 15 s. From
    // then on each full round runs 30 s from -545, passing 255 at the half.
    advance(15.0f);
    expectShipAt(-545 + 40);  // placed back at the left after 15 s
    // Twenty rounds are ten minutes of sailing. An error of a frame in each round would add up to
    // far more than the tolerance, so this catches drift that one round would hide.
    for (int round = 1; round <= 20; ++round) {
        advance(15.0f);
        SCOPED_TRACE(round);
        expectShipAt(255 + 40);
        advance(15.0f);
        expectShipAt(-545 + 40);
    }
}

TEST_F(SceneRead07Test, WithoutItsSheetsTheHenAndTheTurtleKeepTheirTimesAndEachSheetIsLoggedOnce) {
    open();
    EXPECT_EQ(shown->ayam->getContentSize(), eng::Size());
    tap({486, 440});
    tap({519, 275});
    // The two were tapped together, so once the hen is done after 2.1 s only 0.3 s of the turtle's
    // 2.4 s are left.
    EXPECT_NEAR(secondsUntil([&] { return shown->readyAyam; }), 2.1, 2 * kFrame);
    EXPECT_NEAR(secondsUntil([&] { return shown->readyKuraKura; }), 2.4 - 2.1, 2 * kFrame);
    expectLoggedOnceMissing({"gfx/SceneRead07/Ayam.png", "gfx/SceneRead07/KuraBiasaKepala.png"});
}

// Each start is the sum of the durations before it: the peel stages end at 2.0, 4.0 and 6.8 s, the
// turtle at 9.2 s, and so on to the hen at 17.5 s. Then come the flowers, a second apart, and the
// turn falls 0.4 s into the fourth.
TEST_F(SceneRead07Test, AutomaticReadingChainsTheTargetsAndTurnsThePageDuringTheFourthFlower) {
    expectAutomaticReading("sfx/Shared/07Monyet",
                           {{2.0, "sfx/Shared/07Monyet"},
                            {4.0, "sfx/Shared/07Monyet"},
                            {6.8, "sfx/Shared/07Asap"},
                            {9.2, "sfx/Shared/07Kura2"},
                            {10.8, "sfx/Shared/07Kura3"},
                            {12.0, "sfx/Shared/04Pohon"},
                            {14.1, "sfx/Shared/03Rakun"},
                            {15.4, "sfx/Shared/02Batu1"},
                            {17.5, "sfx/Shared/07Bunga01Do"},
                            {18.5, "sfx/Shared/07Bunga02Re"},
                            {19.5, "sfx/Shared/07Bunga03Mi"},
                            {20.5, "sfx/Shared/07Bunga04Fa"}},
                           20.9);
    // The fourth flower ends during the turn, silent, and hands on to nothing.
    for (const char* note : {kNotes[4], kNotes[5], kNotes[6], kNotes[7]}) EXPECT_FALSE(played(note)) << note;
}

}  // namespace
