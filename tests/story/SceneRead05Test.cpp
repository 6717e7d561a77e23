// Page 5: its nine targets, its overlaps, the bat's wing beat from the opening on, the
// beetle mirrored through its wing beats, the brooch and the bat resting where their
// steps leave them, the squirrel's two pictures, and its automatic reading.
#include <algorithm>

#include "story/SceneRead05.h"
#include "tests/story/PageCheck.h"

namespace {

using P = SceneRead05;
using test::kFrame;

// Fixture for page 5, with the tap points and sheet cells that its tests share.
class SceneRead05Test : public test::PageCheck {
protected:
    P* open() { return openPage<P>(); }
    static constexpr eng::Vec2 kGirl{300, 440};
    static constexpr eng::Vec2 kBat{419, 639};
    static constexpr eng::Vec2 kBeetle{940, 191};
    // Both sheets hold two cells side by side, so the right cell starts where the left one ends:
    // at 131 for the bat and at 114 for the beetle.
    static constexpr eng::Rect kBatLeft{0, 0, 131, 97}, kBatRight{131, 0, 131, 97};
    static constexpr eng::Rect kBeetleLeft{0, 0, 114, 102}, kBeetleRight{114, 0, 114, 102};
};

// Sounds may repeat unevenly, as the snail's creeping does at 0, 1.2, 2.4 and 3.1 s, or come just
// once in a long run, as with the beetle's 13.6 s. The brooch belongs to the girl turtle's run but
// is exempted separately, because the part watched in her row is the head.
TEST_F(SceneRead05Test, EachTargetRunsItsTimeWithItsSoundsAndEndsWhereItBegan) {
    const char* const creep = "sfx/Shared/01Bunga";
    const std::vector<test::Target<P>> targets = {
        {"girl turtle",
         kGirl,
         &P::kuraGirlyKepala,
         {&P::readyKuraCewek},
         1.8,
         {{0, "sfx/Shared/05Kura3"}, {0, "sfx/Shared/04Sinar"}}},
        {"sporty turtle", {785, 191}, &P::kuraSportyBadan, {&P::readyKuraTopi}, 2.0, {{0, "sfx/Shared/05Kura2"}}},
        {"turtle", {322, 233}, &P::kuraBiasaBadan, {&P::readyKuraKura}, 1.6, {{0, "sfx/Shared/05Kura1"}}},
        {"bat",
         kBat,
         &P::kelelawar,
         {&P::readyKelelawar},
         7.0,
         {{0, "sfx/Shared/05Lawa"}, {3.0, "sfx/Shared/05Lawa2"}}},
        {"rabbit",
         {800, 591},
         &P::kelinci,
         {&P::readyKelinci},
         2.0,
         {{0, "sfx/Shared/05Kelinci"}, {1.0, "sfx/Shared/05Kelinci"}}},
        {"snail",
         {930, 380},
         &P::siputMaho,
         {&P::readySiput},
         4.1,
         {{0, creep}, {1.2, creep}, {2.4, creep}, {3.1, creep}}},
        {"beetle", kBeetle, &P::kumbang, {&P::readyKumbang}, 13.6, {{0, "sfx/Shared/05Kumbang"}}},
        {"squirrel",
         {71, 628},
         &P::tupai01,
         {&P::readyTupai},
         3.0,
         {{0, "sfx/Shared/03Tupai"}, {1.5, "sfx/Shared/02Turun"}}},
        {"banana tree", {532, 615}, &P::pohonPisang, {&P::readyPisang}, 1.2, {{0, "sfx/Shared/04Pohon"}}},
    };
    // The brooch and the bat rest elsewhere after their first runs, and the bat's wings
    // beat all the time (below).
    expectTargets<P>(placeholders::kPage5, targets, {&P::kuraGirlyBrosBunga, &P::kelelawar});
}

// In both rows the turtle named first must win the shared point while it is free. The later target
// gets the tap only once the first is busy.
TEST_F(SceneRead05Test, OverlapsPlayTheEarlierTargetThenTheLaterWhileTheFirstIsBusy) {
    expectOverlaps<P>({
        {"girl turtle over the turtle", {300, 370}, &P::readyKuraCewek, &P::readyKuraKura},
        {"sporty turtle over the snail", {870, 340}, &P::readyKuraTopi, &P::readySiput},
    });
}

// The wing beat belongs to the page and not to the bat's own run, so it has to be going before
// anything is tapped and whether or not the page reads itself.
TEST_F(SceneRead05Test, TheBatBeatsItsWingsFromTheOpeningInBothReadingModes) {
    addPlaceholders(placeholders::kPage5);
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        // The reading settings are changed before the page is opened, so that each pass opens in
        // its own mode.
        CustomVar::autoPlay = automatic;
        CustomVar::playVoice = true;
        P* read = open();
        EXPECT_EQ(read->kelelawar->getTextureRect(), kBatRight);  // a beat shows the right cell first
        advance(0.3f);
        EXPECT_EQ(read->kelelawar->getTextureRect(), kBatLeft);
        // A beat lasts 0.6 s, 0.3 s for each cell, so ten whole beats must end on the cell they
        // began with. This shows that the beat repeats without drifting. In automatic reading the
        // bat's own run starts at 5.4 s, so the last two checks also show that it leaves the wings
        // alone.
        advance(10 * 0.6f);
        EXPECT_EQ(read->kelelawar->getTextureRect(), kBatLeft);
        advance(0.3f);
        EXPECT_EQ(read->kelelawar->getTextureRect(), kBatRight);
    }
}

// The first run may move both parts to new resting places, but the second must end at the same
// ones. A step that was merely relative would carry them further away on each run.
TEST_F(SceneRead05Test, TheBroochAndTheBatRestWhereTheirStepsLeaveThem) {
    addPlaceholders(placeholders::kPage5);
    P* read = open();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        tap(kGirl);
        tap(kBat);  // its rectangle stays where it is
        // The two targets have separate flags, so they run side by side, and the wait lasts for
        // the longer one, the bat's 7.0 s.
        secondsUntil([&] { return read->readyKelelawar && read->readyKuraCewek; });
        EXPECT_TRUE(read->kuraGirlyBrosBunga->getPosition().equals({280, 465}, 1e-3f));
        // The brooch may end any number of full turns on. The remainder gives the signed distance
        // to the nearest full turn, so both 720 and a rounding error just under 360 come out close
        // to 0, where a plain modulo would give almost 360 for the second.
        EXPECT_NEAR(std::remainder(read->kuraGirlyBrosBunga->getRotation(), 360.0f), 0, 1e-3f);
        EXPECT_EQ(read->kuraGirlyBrosBunga->getOpacity(), 255);
        EXPECT_TRUE(read->kelelawar->getPosition().equals({381, 639}, 1e-3f));
        // Exactly one action is left. None would mean that the run had stopped the wings, two that
        // it had left something behind or started a second beat.
        EXPECT_EQ(read->kelelawar->getNumberOfRunningActions(), 1u);  // the wing beat goes on
    }
}

// The flight swaps cells and mirrors the picture at the same time, and neither may disturb the
// other. The beetle flies out facing one way, rests, turns, flies back mirrored and turns again
// only after landing.
TEST_F(SceneRead05Test, TheBeetleStaysMirroredThroughItsWingBeatsUntilItHasLanded) {
    addPlaceholders(placeholders::kPage5);
    P* read = open();
    tap(kBeetle);
    frames(1);
    EXPECT_EQ(read->kumbang->getTextureRect(), kBeetleRight);
    advance(6.6f);  // resting at the far left, still facing the first way
    EXPECT_TRUE(read->kumbang->getPosition().equals({110, 271}, 1e-2f));
    EXPECT_FALSE(read->kumbang->isFlippedX());
    // Now 7.2 s into the run, the turn at the far left has been made.
    advance(0.6f);
    EXPECT_TRUE(read->kumbang->isFlippedX());
    // Four samples, 0.2 s apart, are gathered without asking which cell comes when. Only the
    // presence of both matters, since it proves that the wings really beat while the picture is
    // mirrored.
    std::vector<eng::Rect> cells;
    for (int frame = 0; frame < 4; ++frame) {
        advance(0.2f);
        EXPECT_TRUE(read->kumbang->isFlippedX());
        cells.push_back(read->kumbang->getTextureRect());
    }
    EXPECT_NE(std::find(cells.begin(), cells.end(), kBeetleLeft), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), kBeetleRight), cells.end());
    advance(5.4f);  // 13.4 s: landed, not yet turned back
    EXPECT_TRUE(read->kumbang->getPosition().equals({940, 191}, 1e-2f));
    EXPECT_TRUE(read->kumbang->isFlippedX());
    // The last 0.2 s turn the beetle back, and it must also end on the left cell, so that the next
    // run starts from the same picture as the first.
    EXPECT_NEAR(secondsUntil([&] { return read->readyKumbang; }), 0.2, 2 * kFrame);
    EXPECT_FALSE(read->kumbang->isFlippedX());
    EXPECT_EQ(read->kumbang->getTextureRect(), kBeetleLeft);
}

// Two sprites play one squirrel, and at each checked moment exactly one of them is visible. No
// pictures are needed, because only opacity and position are examined.
TEST_F(SceneRead05Test, TheSquirrelsTwoPicturesSwapMidLeapAndRestAsAfterTheOpening) {
    P* read = open();
    EXPECT_EQ(read->tupai02->getOpacity(), 0);
    tap({71, 628});
    frames(1);
    EXPECT_EQ(read->tupai01->getOpacity(), 0);
    EXPECT_EQ(read->tupai02->getOpacity(), 255);
    // Half way through the 3.0 s the visible squirrel changes back to the first sprite, which must
    // already be at (181, 358), so it was moved there while it was hidden.
    advance(1.5f);
    EXPECT_EQ(read->tupai01->getOpacity(), 255);
    EXPECT_EQ(read->tupai02->getOpacity(), 0);
    EXPECT_TRUE(read->tupai01->getPosition().equals({181, 358}, 1e-2f));
    secondsUntil([&] { return read->readyTupai; });
    EXPECT_TRUE(read->tupai01->getPosition().equals({71, 628}, 1e-3f));
    // The hidden sprite has to be back at its start as well, or the next leap would begin from the
    // wrong place.
    EXPECT_TRUE(read->tupai02->getPosition().equals({80, 620}, 1e-3f));
    EXPECT_EQ(read->tupai02->getOpacity(), 0);
}

// Only the two sheets are asked about. The beetle's wings ask for cells throughout its 13.6 s and
// the bat's from the opening on, yet each missing sheet may be logged just once.
TEST_F(SceneRead05Test, WithoutItsSheetsThePageShowsEmptyPartsLogsEachOnceAndKeepsItsTimes) {
    P* read = open();
    tap(kBeetle);
    EXPECT_NEAR(secondsUntil([&] { return read->readyKumbang; }), 13.6, 2 * kFrame);
    for (const char* sheet : {"gfx/SceneRead05/Kelelawar.png", "gfx/SceneRead05/Kumbang.png"})
        EXPECT_EQ(logLinesWith(std::string("HILANG ") + sheet), 1) << sheet;
    EXPECT_EQ(read->kelelawar->getContentSize(), eng::Size());
    // The wing beat keeps running on an empty part, so the absence of the sheet does not change
    // how the page behaves.
    EXPECT_EQ(read->kelelawar->getNumberOfRunningActions(), 1u);
}

TEST_F(SceneRead05Test, AutomaticReadingTurnsThePageWhileTheBeetleFlies) {
    // The starts are sums of the lengths in the first test, for example 5.4 + 7.0 = 12.4 after the
    // bat. The beetle begins at 18.5 and the page turns at 19.2, so 12.9 s of its flight are cut
    // off.
    const auto heard = expectChain<P>(placeholders::kPage5,
                                      {{0, "sfx/Shared/05Kura3"},
                                       {1.8, "sfx/Shared/05Kura2"},
                                       {3.8, "sfx/Shared/05Kura1"},
                                       {5.4, "sfx/Shared/05Lawa"},
                                       {12.4, "sfx/Shared/05Kelinci"},
                                       {14.4, "sfx/Shared/01Bunga"},
                                       {18.5, "sfx/Shared/05Kumbang"}},
                                      19.2);
    for (const auto& sound : heard)  // the squirrel and the banana tree never play
        for (const char* never : {"sfx/Shared/03Tupai", "sfx/Shared/04Pohon"}) EXPECT_NE(sound.name, never);
}

// Openings and lengths must match the page's text exactly, including the two spellings Kura-kura
// and Kura-Kura.
TEST_F(SceneRead05Test, TheNarrationOpensAsWrittenAndHasItsLengthInCharacters) {
    test::expectNarration(open(), {{"Untuk merayakan keberhasilannya menanam", 52},
                                   {"Kura-kura mengundang teman-temannya untuk ikut menikmati", 66},
                                   {"Kura-Kura lupa jika ia tidak bisa", 74},
                                   {"Sehingga, ia dan teman-temannya tertunduk sedih", 69}});
}

}  // namespace
