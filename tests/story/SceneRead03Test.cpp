// Page 3: its eight targets, the rambutan holding the monkey's flag, the overlap of the
// monkey and his tree, the three frame sheets (one a 2 x 2 grid), and automatic reading,
// in which the monkey plays only at the opening.
#include <algorithm>

#include "story/SceneRead03.h"
#include "tests/story/PageCheck.h"

namespace {

using P = SceneRead03;
using test::kFrame;

// Fixture for page 3. It also holds the tap points that several tests share, so a target that
// moves in the layout is corrected in one place.
class SceneRead03Test : public test::PageCheck {
protected:
    P* open() { return openPage<P>(); }
    static constexpr eng::Vec2 kMonkey{780, 480};
    static constexpr eng::Vec2 kRambutan{820, 730};
    static constexpr eng::Vec2 kTurtleTree{150, 200};
};

// The rambutan's row names the monkey's flag because the fruit has none of its own. It drops for
// 0.6 s, and then the monkey's sound joins in, which is why that sound appears under both targets.
TEST_F(SceneRead03Test, EachTargetRunsItsTimeWithItsSoundsAndEndsWhereItBegan) {
    const std::vector<test::Target<P>> targets = {
        {"monkey",
         kMonkey,
         &P::monyetKepala,
         {&P::readyMonyet},
         2.0,
         {{0, "sfx/Shared/03Monyet"}, {1.0, "sfx/Shared/03Monyet"}}},
        {"monkey's tree",
         {727, 350},
         &P::monyetPisang,
         {&P::readyPisangMonyet},
         3.0,
         {{0, "sfx/Shared/03PisangMonyet"}, {0.9, "sfx/Shared/03PisangMonyet"}, {2.1, "sfx/Shared/03PisangMonyet"}}},
        {"turtle",
         {500, 250},
         &P::kuraBadan,
         {&P::readyKuraKura},
         2.0,
         {{0, "sfx/Shared/02Kura1"}, {0, "sfx/Shared/03Air"}}},
        {"turtle's tree",
         kTurtleTree,
         &P::kuraPisang,
         {&P::readyPisangKura},
         3.0,
         {{0, "sfx/Shared/03PisangKura"}, {1.0, "sfx/Shared/03PisangKura"}, {2.0, "sfx/Shared/03PisangKura"}}},
        {"bird", {62, 636}, &P::burung, {&P::readyBurung}, 1.9, {{0, "sfx/Shared/03Beo"}}},
        {"squirrel", {132, 441}, &P::tupai, {&P::readyTupai}, 1.9, {{0, "sfx/Shared/03Tupai"}}},
        {"raccoon", {519, 595}, &P::rakun, {&P::readyRakun}, 1.8, {{0, "sfx/Shared/03Rakun"}}},
        {"rambutan",
         kRambutan,
         &P::rambutan,
         {&P::readyMonyet},
         2.9,
         {{0, "sfx/Shared/02Jatuh3"},
          {0.6, "sfx/Shared/02Batu2"},
          {0.6, "sfx/Shared/03Monyet"},
          {1.4, "sfx/Shared/03Monyet"},
          {1.6, "sfx/Shared/02Batu2"}}},
    };
    // The turtle's tree keeps the last picture it grew to (below).
    expectTargets<P>(placeholders::kPage3, targets, {&P::kuraPisang});
}

// Both orders are tried because either target must shut out the other for its whole run, even for
// the part of the rambutan's run in which the monkey's head no longer moves.
TEST_F(SceneRead03Test, TheMonkeyAndTheRambutanHoldOneFlag) {
    const struct {
        const char* label;
        eng::Vec2 first, second;
        double free;  // when the monkey's flag is set again
    } cases[] = {{"rambutan during the monkey", kMonkey, kRambutan, 2.0},
                 {"monkey during the rambutan, after the head has stopped", kRambutan, kMonkey, 2.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        P* read = open();
        tap(c.first);
        // Stops half a second before the flag returns: 1.5 s into the monkey's run, 2.4 s into the
        // rambutan's.
        advance(static_cast<float>(c.free) - 0.5f);  // past 2.2 s for the rambutan: the head is still
        // By now the first target has played its last sound, at 1.0 s for the monkey and 1.6 s for
        // the rambutan. The count can therefore be compared exactly, and one more sound would mean
        // that the second tap had started something.
        const std::size_t heard = sounds().size();
        tap(c.second);
        frames(1);
        EXPECT_EQ(sounds().size(), heard);
        // Had the second tap been accepted, the flag would stay down for that target's full length
        // instead of the half second left.
        EXPECT_NEAR(secondsUntil([&] { return read->readyMonyet; }), 0.5, 2 * kFrame);
    }
}

// The monkey comes first where the two rectangles meet, so only a point inside the strip shows the
// fall-through to the tree. The tree's own tap point at (727, 350) has to stay outside the
// monkey's rectangle.
TEST_F(SceneRead03Test, TheMonkeyOverlapsHisTreeInAThinStrip) {
    expectOverlaps<P>({{"monkey over his tree", {750, 421}, &P::readyMonyet, &P::readyPisangMonyet}});
}

TEST_F(SceneRead03Test, FrameSheetsAreCutFromTheirTopLeftAndTheTurtlesTreeKeepsItsLastPicture) {
    // The sheets must exist before the page opens. Without them the parts come up empty, as the
    // next test shows.
    addPlaceholders(placeholders::kPage3);
    P* read = open();
    EXPECT_EQ(read->kuraPisang->getTextureRect(), eng::Rect(0, 0, 280, 415));
    EXPECT_EQ(read->monyetKepala->getTextureRect(), eng::Rect(0, 0, 189, 145));
    EXPECT_EQ(read->monyetPisang->getTextureRect(), eng::Rect(0, 0, 179, 156));
    // The tree's sheet is read row by row from the top: (280, 0), then (0, 415), then (280, 415).
    // A run starts at the second cell, so the first one is seen only before the first run. The
    // second pass proves that a tree already resting on its last cell grows through the same
    // pictures again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        tap(kTurtleTree);
        frames(1);
        EXPECT_EQ(read->kuraPisang->getTextureRect(), eng::Rect(280, 0, 280, 415));
        advance(0.8f);
        EXPECT_EQ(read->kuraPisang->getTextureRect(), eng::Rect(0, 415, 280, 415));
        advance(0.8f);
        EXPECT_EQ(read->kuraPisang->getTextureRect(), eng::Rect(280, 415, 280, 415));
        secondsUntil([&] { return read->readyPisangKura; });
        EXPECT_EQ(read->kuraPisang->getTextureRect(), eng::Rect(280, 415, 280, 415));
    }
    // The monkey's sheet has two cells side by side, and he alternates between them: the right one
    // at once, the left one again half a second later.
    tap(kMonkey);
    frames(1);
    EXPECT_EQ(read->monyetKepala->getTextureRect(), eng::Rect(189, 0, 189, 145));
    advance(0.5f);
    EXPECT_EQ(read->monyetKepala->getTextureRect(), eng::Rect(0, 0, 189, 145));
}

// No placeholders are added, so the three sheets cannot be found. The animations must still take
// their full time, because the flags and the automatic reading depend on it.
TEST_F(SceneRead03Test, WithoutItsSheetsThePageShowsEmptyPartsLogsEachOnceAndKeepsItsTimes) {
    P* read = open();
    tap(kMonkey);
    tap(kTurtleTree);
    tap({727, 350});
    EXPECT_NEAR(secondsUntil([&] { return read->readyMonyet; }), 2.0, 2 * kFrame);
    // All three were tapped at the same moment, so after the monkey's 2.0 s the two trees, at 3.0
    // s each, have 1.0 s left.
    EXPECT_NEAR(secondsUntil([&] { return read->readyPisangMonyet && read->readyPisangKura; }), 1.0, 2 * kFrame);
    // A sheet supplies several cells, yet its absence may be logged only once.
    for (const char* sheet : {"gfx/SceneRead03/KuraPisang.png", "gfx/SceneRead03/MonyetKepalaAlternatif2frame.png",
                              "gfx/SceneRead03/MonyetPisang.png"})
        EXPECT_EQ(logLinesWith(std::string("HILANG ") + sheet), 1) << sheet;
    EXPECT_EQ(read->kuraPisang->getContentSize(), eng::Size());
}

TEST_F(SceneRead03Test, AutomaticReadingPlaysTheMonkeyOnceThenLoopsFromHisTree) {
    // The starts add up the lengths from the first test, for example 15.6 + 2.9 = 18.5 after the
    // rambutan. There the chain goes back to the monkey's tree, not to the monkey, and the page
    // turns 0.6 s later.
    const auto heard = expectChain<P>(placeholders::kPage3,
                                      {{0, "sfx/Shared/03Monyet"},
                                       {2.0, "sfx/Shared/03PisangMonyet"},
                                       {5.0, "sfx/Shared/02Kura1"},
                                       {7.0, "sfx/Shared/03PisangKura"},
                                       {10.0, "sfx/Shared/03Beo"},
                                       {11.9, "sfx/Shared/03Tupai"},
                                       {13.8, "sfx/Shared/03Rakun"},
                                       {15.6, "sfx/Shared/02Jatuh3"},
                                       {18.5, "sfx/Shared/03PisangMonyet"}},
                                      19.1);
    // Twice at the opening, twice under the rambutan: the monkey never starts again.
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& h) { return h.name == "sfx/Shared/03Monyet"; }),
              4);
}

TEST_F(SceneRead03Test, TheNarrationOpensAsWrittenAndHasItsLengthInCharacters) {
    test::expectNarration(open(), {{"Kura-Kura dan Monyet telah selesai", 56},
                                   {"Hasil kerja Kura-Kura begitu rapi", 91},
                                   {"Sedangkan hasil kerja Monyet begitu", 47},
                                   {"Ia bahkan tidak mau repot-repot", 63}});
}

}  // namespace
