// Page 6: its narration, its seven tap targets, the mole's tour, the monkey's tail, its
// sheets gone missing, and automatic reading up to the turn.
#include <string>
#include <vector>

#include "services/screen/Destinations.h"
#include "story/SceneRead06.h"
#include "tests/story/PageChecks.h"
#include "tests/support/app/StandInScreens.h"

namespace {

using test::kFrame;
using P = SceneRead06;

// PageTest supplies open(), tap() and the clock; open() leaves the page in shown, through which
// the tests read its parts and ready flags. A ready flag is false while its target's animation
// runs and true again once the target can be tapped.
class SceneRead06Test : public test::PageTest<SceneRead06> {
protected:
    void SetUp() override {
        PageTest::SetUp();
        Destinations::row(Destination::Page7) = &standins::storyPage;
        addSounds(placeholders::kPage6);
    }
};

TEST_F(SceneRead06Test, TheNarrationOpensAsWrittenAndHasItsLengthInCharacters) {
    test::expectNarration(open(), {
                                      {"Monyet merasa iri melihat keberhasilan", 49},
                                      {"Niat jahilnya nya timbul saat melihat", 79},
                                      {"Ia menawarkan bantuan untuk memetik", 57},
                                      {"Ketiga Kura-Kura itu pun menyambut", 50},
                                  });
}

// Each row holds the tap point, the part that moves, the flag that drops meanwhile, the seconds
// until it returns, and the sounds with their times counted from the tap. The automatic reading
// test below adds up these same durations, so a changed one must be changed there too.
TEST_F(SceneRead06Test, EachTargetPlaysItsAnimationAndSoundsAndLeavesThePageAsItWas) {
    addPlaceholders(placeholders::kPage6);
    open();
    expectTapTargets({
        {"monkey", {748, 640}, &P::monyetKepala, &P::readyMonyet, 4.8, {{0, "sfx/Shared/06Monyet"}}},
        {"turtle", {610, 280}, &P::kuraBiasaKepala, &P::readyKuraKura, 2.0, {{0, "sfx/Shared/06Kura1"}}},
        {"hat turtle",
         {460, 270},
         &P::kuraSporty,
         &P::readyKuraTopi,
         2.5,
         {{0, "sfx/Shared/06Kura2"}, {0.5, "sfx/Shared/06KuraTutup"}}},
        {"girl turtle",
         {250, 300},
         &P::kuraGirlyKepala,
         &P::readyKuraCewek,
         2.5,
         {{0, "sfx/Shared/04Sinar"}, {0.9, "sfx/Shared/06Kura3"}}},
        {"mole",
         {256, 560},
         &P::tikusTanah,
         &P::readyTikusTanah,
         5.6,
         {{0, "sfx/Shared/06Tikus"},
          {1.2, "sfx/Shared/06Tikus"},
          {2.9, "sfx/Shared/06Tikus"},
          {4.6, "sfx/Shared/06Tikus"}}},
        {"crab",
         {144, 420},
         &P::kepiting,
         &P::readyKepiting,
         2.8,
         {{0, "sfx/Shared/02Batu1"}, {0.5, "sfx/Shared/06Kepiting"}}},
        {"frog", {552, 447}, &P::kodok, &P::readyKatak, 2.1, {{0, "sfx/Shared/06Katak"}, {1.3, "sfx/Shared/06Katak"}}},
    });
}

// The point lies in both rectangles. The first tap goes to the girl turtle, the second falls
// through to the crab because the turtle is busy, and the third finds neither free.
TEST_F(SceneRead06Test, ATouchWhereTheGirlTurtleAndTheCrabOverlapPlaysTheFirstReady) {
    open();
    const eng::Vec2 both{210, 360};
    tap(both);
    EXPECT_FALSE(shown->readyKuraCewek);
    EXPECT_TRUE(shown->readyKepiting);
    tap(both);
    EXPECT_FALSE(shown->readyKepiting);
    // The frame lets the sounds that the second tap starts be counted before the third tap. The
    // crab's own second sound is not due until 0.5 s, so it can't be taken for an answer to that
    // tap.
    frames(1);
    const std::size_t heard = sounds().size();
    tap(both);
    frames(1);
    EXPECT_EQ(sounds().size(), heard);  // both busy: the touch plays nothing
}

TEST_F(SceneRead06Test, PartsWithAMovedAnchorStayWhereTheirCentreWasPlaced) {
    addPlaceholders(placeholders::kPage6);
    open();
    // Each box is the placed centre less half the placeholder's size. The mole's 80 by 80 picture
    // centred on (256, 557) has its corner at (216, 517), whatever its anchor; moving the anchor
    // must change the position to match, or the picture would jump.
    const struct {
        const eng::Sprite* part;
        eng::Vec2 anchor;
        eng::Rect box;
    } parts[] = {
        {shown->tikusTanah, {0.5f, 0}, {256 - 40, 557 - 40, 80, 80}},
        {shown->kuraGirlyBros, {0, 0.9f}, {217 - 12, 326 - 12, 24, 24}},
        {shown->monyetTangan, {0.9f, 0}, {783 - 50, 548 - 30, 100, 60}},
        {shown->kuraBiasaKepala, {0, 0}, {569, 238, 100, 80}},  // a plain anchor: it stands on its corner
        {shown->kuraGirlyKepala, {0, 0}, {203, 253, 80, 70}},
    };
    for (const auto& p : parts) {
        EXPECT_EQ(p.part->getAnchorPoint(), p.anchor);
        const eng::Rect box = p.part->getBoundingBox();
        // The corner is compared with a tolerance because anchors such as 0.9 bring rounding into
        // the position; the size involves no such sum and must match exactly.
        EXPECT_TRUE(box.origin.equals(p.box.origin, 1e-3f)) << box.origin.x << ", " << box.origin.y;
        EXPECT_EQ(box.size, p.box.size);
    }
}

TEST_F(SceneRead06Test, TheMolesFirstTourStartsWhereItsAnchorPutItAndEveryTourEndsAtHome) {
    // The height of 100 is chosen on purpose: centred on 557, the picture has its foot at 557 - 50
    // = 507, while the tour ends at 517. With the 80 point placeholder both would be 517, and the
    // test could not tell them apart.
    addPicture("SceneRead06/Tikustanah.png", 80, 100);  // its bottom centre lies at (256, 507)
    open();
    const eng::Vec2 placed{256, 507}, home{256, 517};
    EXPECT_TRUE(shown->tikusTanah->getPosition().equals(placed, 1e-3f));
    // The first round starts from the placed position, the second from where the first one ended.
    // The stops at the left and right are the same for both, so they don't depend on the start.
    for (const eng::Vec2& start : {placed, home}) {
        tap({256, 560});
        advance(0.25f);
        EXPECT_TRUE(shown->tikusTanah->getPosition().equals(start + eng::Vec2(0, 5), 1e-3f));
        advance(1.7f);
        EXPECT_TRUE(shown->tikusTanah->getPosition().equals({76, 527}, 1e-3f));  // up at the left
        advance(1.7f);
        EXPECT_TRUE(shown->tikusTanah->getPosition().equals({326, 527}, 1e-3f));  // and at the right
        // The three steps above come to 0.25 + 1.7 + 1.7 = 3.65 s, which leaves 1.95 s of the 5.6
        // s tour.
        EXPECT_NEAR(secondsUntil([&] { return shown->readyTikusTanah; }), 5.6 - 3.65, 2 * kFrame);
        EXPECT_TRUE(shown->tikusTanah->getPosition().equals(home, 1e-3f));
        EXPECT_FLOAT_EQ(shown->tikusTanah->getScale(), 1.0f);
    }
}

TEST_F(SceneRead06Test, TheMonkeysTailSwingsUpItsTwoRowSheetAndBackToRest) {
    addPlaceholders(placeholders::kPage6);
    open();
    // Cells are numbered along the rows, six to a row: cell 7 has column 1 and row 1, which gives
    // (74, 162).
    auto cell = [](int k) { return eng::Rect(74.0f * (k % 6), 162.0f * (k / 6), 74, 162); };
    EXPECT_EQ(shown->monyetEkor->getTextureRect(), cell(0));
    EXPECT_EQ(cell(6), eng::Rect(0, 162, 74, 162));  // the second row lies below the first
    // The swing shows cells 1 to 11 and then 10 down to 0, 22 cells in all. At 0.2 s each that
    // makes 4.4 s; cell 11 is shown once, not twice, at the turning point.
    std::vector<int> swing;
    for (int k = 1; k <= 11; ++k) swing.push_back(k);
    for (int k = 10; k >= 0; --k) swing.push_back(k);
    tap({748, 640});
    frames(1);
    // This shifts the samples to the middle of each 0.2 s cell, so that a frame of rounding can't
    // move one into the neighbouring cell.
    advance(0.1f);
    for (std::size_t i = 0; i < swing.size(); ++i) {
        EXPECT_EQ(shown->monyetEkor->getTextureRect(), cell(swing[i])) << "frame " << i;
        advance(0.2f);
    }
    EXPECT_EQ(shown->monyetEkor->getNumberOfRunningActions(), 0u);  // the tail rests from 4.4 s
    // About 4.5 s have passed: the tail stopped at 4.4 s, but the monkey as a whole stays busy
    // until 4.8 s.
    EXPECT_FALSE(shown->readyMonyet);
    EXPECT_EQ(shown->monyetEkor->getTextureRect(), cell(0));
}

TEST_F(SceneRead06Test, WithoutItsSheetsThePageKeepsEveryTimingAndLogsEachSheetOnce) {
    open();
    EXPECT_EQ(shown->monyetEkor->getContentSize(), eng::Size());
    tap({748, 640});
    tap({460, 270});
    // Both targets were tapped together, so the hat turtle's 2.5 s are already part of the
    // monkey's 4.8 s, and 2.3 s remain for the next line.
    EXPECT_NEAR(secondsUntil([&] { return shown->readyKuraTopi; }), 2.5, 2 * kFrame);
    EXPECT_NEAR(secondsUntil([&] { return shown->readyMonyet; }), 4.8 - 2.5, 2 * kFrame);
    expectLoggedOnceMissing({"gfx/SceneRead06/MonyetEkor.png", "gfx/SceneRead06/KuraSporty.png"});
}

// The times are running sums of the tap durations: 4.8, then + 2.0 = 6.8, + 2.5 = 9.3, + 2.5 =
// 11.8 and + 5.6 = 17.4. The turn comes 0.2 s into the crab's animation, before the crab's second
// sound would be due at 17.9 s.
TEST_F(SceneRead06Test, AutomaticReadingChainsTheTargetsAndTurnsThePageAt17_6Seconds) {
    expectAutomaticReading("sfx/Shared/06Monyet",
                           {{4.8, "sfx/Shared/06Kura1"},
                            {6.8, "sfx/Shared/06Kura2"},
                            {9.3, "sfx/Shared/04Sinar"},
                            {11.8, "sfx/Shared/06Tikus"},
                            {17.4, "sfx/Shared/02Batu1"}},
                           17.6);
    // The crab goes on through the turn, silent; the frog never plays.
    EXPECT_FALSE(played("sfx/Shared/06Kepiting"));
    EXPECT_FALSE(played("sfx/Shared/06Katak"));
}

}  // namespace
