// Page 4: its eleven targets, its overlaps, the oranges under the Home button and the
// voice switch, the saw that rests 3 points lower after its first run, the glow and the
// spirit seen only during their animations, its drawing order and picture names, and its
// automatic reading.
#include <string>

#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Texture2D.h"
#include "story/SceneRead04.h"
#include "tests/story/PageCheck.h"

namespace {

using P = SceneRead04;
using test::kFrame;

// Fixture for page 4. The crocodile's point is kept here because both the table and the saw test
// tap it.
class SceneRead04Test : public test::PageCheck {
protected:
    P* open() { return openPage<P>(); }
    static constexpr eng::Vec2 kCrocodile{700, 560};
};

// An empty sound list is a claim of its own: orange 1 must run its 2.4 s without a sound. The saw
// is handed over separately as a part that does not end where it began, while the crocodile's row
// watches the wood, which does.
TEST_F(SceneRead04Test, EachTargetRunsItsTimeWithItsSoundsAndEndsWhereItBegan) {
    const std::vector<test::Target<P>> targets = {
        {"turtle",
         {200, 240},
         &P::kuraBadan,
         {&P::readyKuraKura},
         3.4,
         {{0, "sfx/Shared/04Kura"}, {1.0, "sfx/Shared/04Kura2"}}},
        {"banana tree",
         {270, 560},
         &P::pisangPohon,
         {&P::readyPisang},
         3.3,
         {{0, "sfx/Shared/04Pohon"},
          {0, "sfx/Shared/04Daun"},
          {0, "sfx/Shared/04Sinar"},
          {1.2, "sfx/Shared/04Pohon"},
          {1.6, "sfx/Shared/04Sinar"}}},
        {"monkey",
         {912, 228},
         &P::monyetBadan,
         {&P::readyMonyet},
         4.8,
         {{0, "sfx/Shared/04Monyet"}, {0.8, "sfx/Shared/04PisangMonyet"}, {1.8, "sfx/Shared/04Terbang"}}},
        {"rabbit", {470, 520}, &P::kelinci, {&P::readyKelinci}, 1.7, {{0, "sfx/Shared/03Tupai"}}},
        {"squirrel", {537, 393}, &P::tupai, {&P::readyTupai}, 1.0, {{0, "sfx/Shared/04Tupai"}}},
        {"crocodile",
         kCrocodile,
         &P::buayaKayu1,
         {&P::readyBuaya},
         2.9,
         {{0, "sfx/Shared/04Gergaji"},
          {0, "sfx/Shared/04Buaya"},
          {1.4, "sfx/Shared/04Buaya"},
          {1.6, "sfx/Shared/04Kayu"}}},
        {"mango 1",
         {630, 674},
         &P::mangga1,
         {&P::readyMangga1},
         2.8,
         {{0, "sfx/Shared/02Jatuh3"}, {1.6, "sfx/Shared/02Turun"}}},
        {"mango 2",
         {719, 721},
         &P::mangga2,
         {&P::readyMangga2},
         3.2,
         {{0, "sfx/Shared/02Jatuh1"}, {1.8, "sfx/Shared/02Batu2"}}},
        {"orange 1 falls in silence", {40, 758}, &P::jeruk1, {&P::readyJeruk1}, 2.4, {}},
        {"orange 2",
         {166, 728},
         &P::jeruk2,
         {&P::readyJeruk2},
         2.2,
         {{0, "sfx/Shared/01Apel1"}, {1.0, "sfx/Shared/02Turun"}}},
        {"orange 3",
         {815, 735},
         &P::jeruk3,
         {&P::readyJeruk3},
         2.5,
         {{0, "sfx/Shared/02Jatuh2"}, {1.3, "sfx/Shared/02Batu2"}}},
    };
    // The saw rests 3 points lower after its run (below).
    expectTargets<P>(placeholders::kPage4, targets, {&P::buayaGergaji});
}

// The three rows form a chain in which the later target of one row is the earlier target of the
// next: turtle, banana tree, rabbit, squirrel. Reordering these targets on the page would break at
// least one row.
TEST_F(SceneRead04Test, OverlapsPlayTheEarlierTargetThenTheLaterWhileTheFirstIsBusy) {
    expectOverlaps<P>({
        {"turtle over his tree", {250, 466}, &P::readyKuraKura, &P::readyPisang},
        {"tree over the rabbit", {430, 500}, &P::readyPisang, &P::readyKelinci},
        {"rabbit over the squirrel", {500, 400}, &P::readyKelinci, &P::readyTupai},
    });
}

// A button lying over an orange must keep the tap to itself. The proof has two halves: the
// orange's flag stays up, and the button does its own work. Home is pressed last because it starts
// closing the page.
TEST_F(SceneRead04Test, TheButtonsOverTheOrangesTakeTheirOwnTaps) {
    // This must be set before the page opens, since it decides where the switches are placed.
    CustomVar::showNaration = false;  // the switches stand at their upper places
    P* read = open();
    // The starting index is remembered and not assumed, so the check holds whichever way the voice
    // setting stands when the page opens.
    const unsigned voice = read->voiceSwitch()->getSelectedIndex();
    press(read->voiceSwitch());  // (870, 710), inside orange 3's rectangle
    EXPECT_TRUE(read->readyJeruk3);
    EXPECT_NE(read->voiceSwitch()->getSelectedIndex(), voice);
    press(read->homeButton());  // (47, 710), inside orange 1's rectangle
    EXPECT_TRUE(read->readyJeruk1);
    EXPECT_EQ(read->closingTo(), StoryPage::CloseTarget::Home);
}

// Two runs are needed to tell a saw that settles at 587 from one that sinks 3 points further on
// each run.
TEST_F(SceneRead04Test, TheSawRestsThreePointsLowerFromItsFirstRunOn) {
    P* read = open();
    EXPECT_EQ(read->buayaGergaji->getPosition(), eng::Vec2(667, 590));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The first run goes from 590 down to 574, the second from 587 down to 571, two points for
        // each of the eight strokes. Both must finish at 587, so the way back has to end at a
        // fixed height and cannot be a fixed distance, which would differ: 13 points the first
        // time and 16 the second.
        const float startY = read->buayaGergaji->getPositionY();
        EXPECT_EQ(startY, run == 0 ? 590 : 587);
        tap(kCrocodile);
        advance(1.6f);  // eight strokes, 16 points down in all
        EXPECT_TRUE(read->buayaGergaji->getPosition().equals({667, startY - 16}, 1e-2f));
        secondsUntil([&] { return read->readyBuaya; });
        EXPECT_TRUE(read->buayaGergaji->getPosition().equals({667, 587}, 1e-3f));
        EXPECT_EQ(read->buayaGergaji->getOpacity(), 255);
    }
}

// Both parts are invisible at rest, so a run that left one showing would spoil the page until the
// next tap.
TEST_F(SceneRead04Test, TheGlowAndTheSpiritShowOnlyDuringTheirAnimations) {
    P* read = open();
    EXPECT_EQ(read->pisangGlow->getOpacity(), 0);
    EXPECT_EQ(read->malaikatPicang->getOpacity(), 0);
    tap({270, 560});
    frames(1);
    EXPECT_EQ(read->pisangGlow->getOpacity(), 255);  // full at once
    // This is about 2.9 s into a run of 3.3 s, so the glow has to be gone before the tree is ready
    // again.
    advance(2.9f);
    EXPECT_EQ(read->pisangGlow->getOpacity(), 0);
    tap({912, 228});
    // One frame short of 1.8 s, the moment the flight sound begins. The spirit must not be visible
    // any earlier.
    advance(1.8f - kFrame);
    EXPECT_EQ(read->malaikatPicang->getOpacity(), 0);
    advance(0.5f);
    EXPECT_EQ(read->malaikatPicang->getOpacity(), 255);
    EXPECT_EQ(read->monyetAlmarhumPicang->getOpacity(), 0);  // the dead tree is gone meanwhile
    // The steps add up to 4.6 s, shortly before the monkey's run ends at 4.8 s. The spirit is then
    // invisible again and back at its starting place, ready for another flight.
    advance(2.3f + kFrame);
    EXPECT_EQ(read->malaikatPicang->getOpacity(), 0);
    EXPECT_TRUE(read->malaikatPicang->getPosition().equals({695, 337}, 1e-3f));
}

// The children are compared one by one with this table, so it must list the pictures from the
// bottom to the top. The saw lies between two pieces of wood that share one picture, which lets it
// look sunk into the log.
TEST_F(SceneRead04Test, PartsArePaintedInTheLayoutsOrderUnderTheirNamesAsSpelt) {
    addPlaceholders(placeholders::kPage4);
    P* read = open();
    // File names are compared letter by letter, capitals included: tupai.png and
    // Pisanggundukan.png are spelt unlike their neighbours and must stay so. Parts such as the
    // three oranges share a file, so the name alone cannot tell them apart and the pointer is
    // compared too.
    const struct {
        eng::Sprite* P::*part;
        const char* picture;
    } drawn[] = {
        {&P::background, "Background.jpg"},
        {&P::jeruk1, "BuahJeruk01.png"},
        {&P::jeruk2, "BuahJeruk01.png"},
        {&P::jeruk3, "BuahJeruk01.png"},
        {&P::buayaKayu1, "BuayaKayu01.png"},
        {&P::buayaGergaji, "BuayaGergaji.png"},
        {&P::buayaKayu2, "BuayaKayu01.png"},
        {&P::buayaIngus, "BuayaIngus.png"},
        {&P::mangga2, "BuahMangga01.png"},
        {&P::mangga1, "BuahMangga01.png"},
        {&P::kelinci, "Kelinci.png"},
        {&P::pisangRumput, "PisangRumput.png"},
        {&P::pisangPohon, "PisangPohon.png"},
        {&P::tupai, "tupai.png"},
        {&P::pisangDaun, "PisangDaun.png"},
        {&P::pisangGlow, "PisangGlow.png"},
        {&P::pisangBuah, "PisangBuah.png"},
        {&P::pisangGundukan, "Pisanggundukan.png"},
        {&P::kuraBadan, "KuraBadan.png"},
        {&P::kuraTempurung, "KuraTempurung.png"},
        {&P::kuraKaki, "KuraKaki.png"},
        {&P::kuraLeher, "KuraLeher.png"},
        {&P::kuraKepala, "KuraKepala.png"},
        {&P::malaikatPicang, "MalaikatPicang.png"},
        {&P::monyetAlmarhumPicang, "MonyetAlmarhumPicang.png"},
        {&P::monyetTangan, "MonyetTangan.png"},
        {&P::monyetBadan, "MonyetBadan.png"},
        {&P::monyetKepala, "MonyetKepala.png"},
        {&P::monyetTanahGundukan, "MonyetTanahGundukan.png"},
        {&P::foreground, "Foreground.png"},
    };
    read->sortChildren();
    const auto& children = read->getChildren();
    for (std::size_t i = 0; i < std::size(drawn); ++i) {
        SCOPED_TRACE(drawn[i].picture);
        // An ASSERT ends the test here, because after one misplaced child the rest of the list
        // would be out of step and give a long row of misleading failures.
        ASSERT_EQ(children[i], read->*drawn[i].part);
        const eng::Texture2D* texture = (read->*drawn[i].part)->getTexture();
        // The path is read through this pointer on the next line, so the test has to stop if there
        // is no texture.
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPath(), assets() + "gfx/SceneRead04/" + drawn[i].picture);
    }
    // The panel must follow directly after the last picture, at index 30. An additional picture
    // anywhere on the page would push it up and fail here.
    EXPECT_EQ(children[std::size(drawn)], read->panel());
}

// A new anchor changes the point a part turns or stretches about, and its position must be shifted
// to match. The boxes show that the picture itself stayed put. The banana tree, 60 wide with its
// left edge at 238, has its anchor 0.8 across, so its position is x = 238 + 48 = 286, while its
// box still begins at 238.
TEST_F(SceneRead04Test, MovedAnchorsKeepTheirPicturesWhereTheyWerePlaced) {
    // The boxes depend on the size of the pictures, so the placeholders have to be there before
    // the page places its parts.
    addPlaceholders(placeholders::kPage4);
    P* read = open();
    const struct {
        eng::Sprite* P::*part;
        eng::Vec2 anchor;
        eng::Rect box;
    } parts[] = {
        {&P::pisangPohon, {0.8f, 0}, {238, 354, 60, 300}},     {&P::pisangBuah, {0.4f, 1}, {302, 600, 60, 80}},
        {&P::monyetKepala, {0.7f, 0.3f}, {812, 295, 100, 90}}, {&P::kuraKaki, {0, 1}, {150, 190, 30, 40}},
        {&P::kuraKepala, {0.5f, 0}, {170, 331, 60, 50}},       {&P::monyetTangan, {1, 1}, {846, 179, 40, 80}},
    };
    for (const auto& p : parts) {
        EXPECT_EQ((read->*p.part)->getAnchorPoint(), p.anchor);
        EXPECT_EQ((read->*p.part)->getBoundingBox(), p.box);
    }
}

TEST_F(SceneRead04Test, AutomaticReadingTurnsThePageWhileMangoTwoFalls) {
    // Each start is the previous start plus that target's length: 3.4, then 3.4 + 3.3 = 6.7, then
    // 6.7 + 4.8 = 11.5, up to mango 2 at 19.9. The page turns at 21.8, with 1.3 s of the mango's
    // 3.2 s still to run.
    const auto heard = expectChain<P>(placeholders::kPage4,
                                      {{0, "sfx/Shared/04Kura"},
                                       {3.4, "sfx/Shared/04Pohon"},
                                       {6.7, "sfx/Shared/04Monyet"},
                                       {11.5, "sfx/Shared/03Tupai"},
                                       {13.2, "sfx/Shared/04Tupai"},
                                       {14.2, "sfx/Shared/04Gergaji"},
                                       {17.1, "sfx/Shared/02Jatuh3"},
                                       {19.9, "sfx/Shared/02Jatuh1"}},
                                      21.8);
    // These two sounds open oranges 2 and 3 and belong to no other target on the page. Their later
    // sounds would prove nothing, since the mangoes play 02Turun and 02Batu2 as well, and orange 1
    // has no sound to look for.
    for (const auto& sound : heard)  // the oranges never play
        for (const char* orange : {"sfx/Shared/01Apel1", "sfx/Shared/02Jatuh2"}) EXPECT_NE(sound.name, orange);
}

// A line edited in the page needs its new length here even if its opening words are unchanged.
TEST_F(SceneRead04Test, TheNarrationOpensAsWrittenAndHasItsLengthInCharacters) {
    test::expectNarration(open(), {{"Kerja keras Kura-Kura akhirnya", 48},
                                   {"Pohon pisangnya tumbuh dengan subur", 54},
                                   {"Buah itu terlihat sungguh lezat.", 77},
                                   {"Sementara itu, Monyet merasa kesal", 95}});
}

}  // namespace
