// Page 2: its twelve targets, the monkey's shared lock, its overlaps, its drawing order,
// the stone chips that show only while thrown, and its automatic reading.
#include "story/SceneRead02.h"
#include "tests/story/PageCheck.h"

namespace {

using P = SceneRead02;
using test::kFrame;

// Fixture for page 2. The taps, clock and sound log the tests use come from PageCheck, so this
// class adds only a way to open the page.
class SceneRead02Test : public test::PageCheck {
protected:
    // Hands back a raw pointer that the tests use but never delete. Calling it again within one
    // test opens a new page, as the lock test does for its second case.
    P* open() { return openPage<P>(); }
};

// Each row gives a label, the point to tap, the part to watch, the flags that are down during the
// run, the length in seconds and the sounds with their start times. The monkey and his banana both
// list two flags because starting either one takes both.
TEST_F(SceneRead02Test, EachTargetRunsItsTimeWithItsSoundsAndEndsWhereItBegan) {
    const char* const chip = "sfx/Shared/01Bunga";
    // Sound times count from the tap, and a sound may fall on the very end of a run: the last
    // stone lands at 2.4 s, which is also the length of that run. When an animation is retimed,
    // its length and its sound times must change together.
    const std::vector<test::Target<P>> targets = {
        {"monkey",
         {700, 350},
         &P::monyetBadan,
         {&P::readyMonyet, &P::readyPisangMonyet},
         3.0,
         {{0, "sfx/Shared/02Monyet1"}, {0.6, chip}, {0.8, "sfx/Shared/02Monyet2"}}},
        {"monkey's banana", {860, 250}, &P::monyetPisang, {&P::readyMonyet, &P::readyPisangMonyet}, 1.6, {{0, chip}}},
        {"turtle",
         {200, 300},
         &P::kuraBadan,
         {&P::readyKuraKura},
         2.4,
         {{0, "sfx/Shared/02Kura1"},
          {0.4, "sfx/Shared/02Kura2"},
          {1.2, "sfx/Shared/02Kura2"},
          {2.0, "sfx/Shared/02Kura2"}}},
        {"turtle's banana", {330, 230}, &P::kuraPisang, {&P::readyPisangKura}, 1.6, {{0, "sfx/Shared/02PisangKura"}}},
        {"mouse-deer",
         {175, 575},
         &P::kancil,
         {&P::readyKancil},
         2.0,
         {{0, "sfx/Shared/02Kancil"}, {1.0, "sfx/Shared/02Kancil"}}},
        {"mango 1",
         {630, 674},
         &P::mangga1,
         {&P::readyMangga1},
         2.8,
         {{0, "sfx/Shared/02Jatuh1"}, {1.5, "sfx/Shared/02Turun"}}},
        {"mango 2",
         {719, 721},
         &P::mangga2,
         {&P::readyMangga2},
         3.0,
         {{0, "sfx/Shared/02Jatuh2"}, {1.7, "sfx/Shared/02Turun"}}},
        {"duck",
         {915, 480},
         &P::bebek,
         {&P::readyBebek},
         16.8,
         {{0, "sfx/Shared/02Bebek"},
          {1.8, "sfx/Shared/02Bebek"},
          {3.6, "sfx/Shared/02Bebek"},
          {5.4, "sfx/Shared/02Bebek"},
          {7.2, "sfx/Shared/02Bebek"},
          {9.0, "sfx/Shared/02Bebek"},
          {10.8, "sfx/Shared/02Bebek"},
          {15.2, "sfx/Shared/02Bebek"}}},
        {"stones",
         {469, 239},
         &P::batu01,
         {&P::readyBatu},
         2.4,
         {{0, "sfx/Shared/02Batu1"},
          {0.3, "sfx/Shared/02Batu1"},
          {0.6, "sfx/Shared/02Batu1"},
          {1.8, "sfx/Shared/02Batu2"},
          {2.1, "sfx/Shared/02Batu2"},
          {2.4, "sfx/Shared/02Batu2"}}},
        {"orange 1, above the Home button",
         {40, 758},
         &P::jeruk1,
         {&P::readyJeruk1},
         2.4,
         {{0, "sfx/Shared/02Jatuh2"}, {1.2, "sfx/Shared/02Turun"}}},
        {"orange 2",
         {166, 729},
         &P::jeruk2,
         {&P::readyJeruk2},
         2.2,
         {{0, "sfx/Shared/02Jatuh3"}, {1.0, "sfx/Shared/02Turun"}}},
        {"orange 3",
         {281, 663},
         &P::jeruk3,
         {&P::readyJeruk3},
         2.5,
         {{0, "sfx/Shared/01Apel1"}, {0.8, "sfx/Shared/01Apel2"}, {1.3, "sfx/Shared/02Turun"}}},
    };
    // No third argument is passed here, unlike on the later pages, where it lists the parts
    // allowed to rest somewhere other than where they began.
    expectTargets<P>(placeholders::kPage2, targets);
}

// The page is opened afresh for each starting target, so the second case does not inherit a lock
// from the first. Both flags must fall whichever of the two is tapped.
TEST_F(SceneRead02Test, TheMonkeyAndHisBananaShareOneLock) {
    for (const eng::Vec2 first : {eng::Vec2(700, 350), eng::Vec2(860, 250)}) {
        P* read = open();
        tap(first);
        EXPECT_FALSE(read->readyMonyet);
        EXPECT_FALSE(read->readyPisangMonyet);
        // The count is taken after the first tap, so the sound which that tap starts is already in
        // it and only later ones are measured.
        const std::size_t heard = sounds().size();
        advance(0.3f);
        tap({700, 350});
        tap({860, 250});
        frames(1);
        // The body has one action when the monkey went first and none when the banana did. A tap
        // that got past the lock would raise this to two in the first case or to one in the
        // second.
        EXPECT_EQ(read->monyetBadan->getNumberOfRunningActions(), first == eng::Vec2(700, 350) ? 1u : 0u);
        EXPECT_LE(sounds().size(), heard + 1);  // at most the running animation's own next sound
    }
}

// Each point lies in both rectangles. The first tap there must go to the first flag's target, and
// a second tap, made while that one is busy, must fall through to the other.
TEST_F(SceneRead02Test, OverlapsPlayTheEarlierTargetThenTheLaterWhileTheFirstIsBusy) {
    expectOverlaps<P>({
        {"turtle over his banana", {285, 200}, &P::readyKuraKura, &P::readyPisangKura},
        {"mouse-deer over orange 3", {240, 635}, &P::readyKancil, &P::readyJeruk3},
    });
}

// A lower index means painted earlier and so underneath. The list is sorted before it is read,
// because the indices stand for the drawing order.
TEST_F(SceneRead02Test, TheAddOrderDrawsTheRightMoundOverTheStoneChips) {
    P* read = open();
    read->sortChildren();
    const auto& drawn = read->getChildren();
    // Gives a part's index among the children. A node that is not a child yields the size of the
    // list, one past the last index.
    auto place = [&](const eng::Node* part) { return std::find(drawn.begin(), drawn.end(), part) - drawn.begin(); };
    EXPECT_LT(place(read->serpihanBatu3), place(read->gundukanPisang2));
    EXPECT_LT(place(read->gundukanPisang2), place(read->foreground));
    EXPECT_LT(place(read->bebek), place(read->background02));
    // The foreground at 32 and the panel at 33 fix the boundary: 33 pictures, indices 0 to 32, lie
    // under the panel. Adding a picture to the page moves both numbers.
    EXPECT_EQ(place(read->foreground), 32);
    EXPECT_EQ(drawn[33], read->panel());
}

TEST_F(SceneRead02Test, TheStoneChipsShowOnlyWhileTheMonkeyThrowsThem) {
    P* read = open();
    for (const eng::Sprite* chip : {read->serpihanBatu1, read->serpihanBatu2, read->serpihanBatu3})
        EXPECT_EQ(chip->getOpacity(), 0);
    EXPECT_EQ(read->monyetBadan->getOpacity(), 255);
    tap({700, 350});
    // The first chip appears 0.6 s into the throw, together with the chip sound, so one extra
    // frame makes sure that step has been carried out.
    advance(0.6f + kFrame);
    EXPECT_EQ(read->serpihanBatu1->getOpacity(), 255);
    EXPECT_EQ(read->serpihanBatu2->getOpacity(), 0);  // 0.2 s later
    // This brings the clock to about 2.7 s, inside the gap between the end of chip 1 at 2.6 s and
    // the end of chip 3 at 3.0 s.
    advance(2.1f);                                    // chip 1 is done at 2.6 s, chip 3 at 3.0 s
    EXPECT_EQ(read->serpihanBatu1->getOpacity(), 0);
    EXPECT_EQ(read->serpihanBatu3->getOpacity(), 255);
}

// Moving an anchor must not move the picture. Centred on (859, 255), a 100 by 60 picture has its
// lower left corner at (809, 225). An anchor of 0.4 across and 0 up lies 40 points to the right of
// that corner, at (849, 225), hence the shifts of 10 and 30. The picture is added before opening
// because the shift depends on its size.
TEST_F(SceneRead02Test, TheMonkeysBananaTurnsAboutAPointOnItsBottomEdge) {
    addPicture("SceneRead02/MonyetPisang.png", 100, 60);
    P* read = open();
    EXPECT_EQ(read->monyetPisang->getAnchorPoint(), eng::Vec2(0.4f, 0));
    EXPECT_EQ(read->monyetPisang->getPosition(), eng::Vec2(859 - 10, 255 - 30));
    EXPECT_EQ(read->monyetPisang->getBoundingBox(), eng::Rect(809, 225, 100, 60));
}

TEST_F(SceneRead02Test, TheDuckWalksOffAndIsBackWhereItBeganAtItsFinish) {
    P* read = open();
    tap({915, 480});
    // At 12.6 s the duck is 700 points left of its start and 45 lower.
    advance(12.6f);
    EXPECT_TRUE(read->bebek->getPosition().equals({215, 454}, 1e-2f));
    tap({915, 480});  // the rectangle stays where it is: the duck is busy
    // The remaining 4.2 s show that the tap in between was ignored, since a restart would have
    // needed the full 16.8 s again.
    EXPECT_NEAR(secondsUntil([&] { return read->readyBebek; }), 16.8 - 12.6, 2 * kFrame);
    EXPECT_TRUE(read->bebek->getPosition().equals({915, 499}, 1e-2f));
}

// A target starts when the one before it has finished, so the times are running sums of the
// lengths in the first test: 3.0, then 3.0 + 1.6 = 4.6, then 4.6 + 2.4 = 7.0, up to the duck at
// 16.4. The page turns at 18.6, only 2.2 s into the duck's 16.8 s.
TEST_F(SceneRead02Test, AutomaticReadingReachesTheDuckAndTurnsThePageWhileItWalks) {
    const auto heard = expectChain<P>(placeholders::kPage2,
                                      {{0, "sfx/Shared/02Monyet1"},
                                       {3.0, "sfx/Shared/01Bunga"},
                                       {4.6, "sfx/Shared/02Kura1"},
                                       {7.0, "sfx/Shared/02PisangKura"},
                                       {8.6, "sfx/Shared/02Kancil"},
                                       {10.6, "sfx/Shared/02Jatuh1"},
                                       {13.4, "sfx/Shared/02Jatuh2"},
                                       {16.4, "sfx/Shared/02Bebek"}},
                                      18.6);
    for (const auto& sound : heard) EXPECT_NE(sound.name, "sfx/Shared/02Batu1");  // the stones never play
}

// Each pair holds the opening words of a line and the length of the whole line. The first quotes
// 43 characters out of 65, so an altered length reveals a change in the part that is not quoted.
TEST_F(SceneRead02Test, TheNarrationOpensAsWrittenAndHasItsLengthInCharacters) {
    test::expectNarration(open(), {{"Suatu hari, Monyet mengajak Kura-Kura untuk", 65},
                                   {"Menurut monyet, jika mereka mempunyai pohon", 59},
                                   {"Maka mereka tidak perlu lagi bersusah", 60},
                                   {"Setelah sejenak berfikir, Kura-kura setuju dengan", 67}});
}

}  // namespace
