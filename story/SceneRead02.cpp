/*
 * Builds the second page of the story and runs its animations. The constructor ties screen
 * rectangles to ready flags and playAnim methods, and buildPicture supplies the sprites those
 * methods move. A playAnim method clears its flag, starts its sequences, and puts the matching
 * finish method at the end of one that no other outlasts. The finish method sets the flag again
 * and names the next animation through handOn, so the finish methods together spell out the order
 * of automatic reading. Sequences must leave sprites as they found them, because the same
 * animation can be played again and again.
 */
#include "story/SceneRead02.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/ScreenProtocol.h"
#include "story/PageMoves.h"

using namespace eng;
using namespace PageMoves;
using P = SceneRead02;

namespace {

// Designated initializers must follow the order in which Params declares its fields, so these
// entries cannot be rearranged freely. There are four delays beside four lines of text; keep the
// two lists the same length.
constexpr StoryPage::Params kPage{
    .number = 2,
    .music = "sfx/Shared/BS2",
    .delays = {4.4f, 4.1f, 4.1f, 5.0f},
    .lines{
        "Suatu hari, Monyet mengajak Kura-Kura untuk menanam pohon pisang.",
        "Menurut monyet, jika mereka mempunyai pohon pisang sendiri,",
        "Maka mereka tidak perlu lagi bersusah payah mencari makanan.",
        "Setelah sejenak berfikir, Kura-kura setuju dengan usul sang Monyet.",
    },
    .previous = {Destination::Page1, StoryPage::Way::PageTurn},
    .next = {Destination::Page3, StoryPage::Way::PageTurn},
};

// A stone chip, thrown out to the right four times, each time back at its place.
FiniteTimeAction* throwFourTimes(const Vec2& home) {
    // The jump ends 120 to the right and 10 lower, and Place undoes that before the next throw;
    // without it the fourth throw would start 360 too far right. Rotation is not reset, but four
    // half turns make 720 degrees, so the chip ends upright. Another repeat count should stay even
    // for the same reason.
    return Repeat::create(
        Sequence::create(
            {together(RotateBy::create(0.5f, 180), JumpBy::create(0.5f, Vec2(120, -10), 70, 1)), Place::create(home)}),
        4);
}

// A mango spins down out of its tree.
FiniteTimeAction* spinDown(float seconds, float drop) {
    // The turn is 400 degrees whatever the duration, and the callers rely on it: they add a turn
    // of -40 on the way back, which makes 360. Change one angle and the other must follow, or the
    // mango hangs more crooked after each play.
    return together(RotateBy::create(seconds, 400), MoveBy::create(seconds, Vec2(0, -drop)));
}

}  // namespace

Scene* SceneRead02::scene() { return sceneWithScreen<SceneRead02>(); }

// The rectangles are x, y, width and height in fixed page coordinates, and they do not follow a
// sprite that moves. Sprite positions in buildPicture are separate numbers, so moving a picture
// means moving its rectangle too.
SceneRead02::SceneRead02() : StoryPage(kPage) {
    // Hit-test order. Overlaps: the turtle over his banana, the mouse-deer over orange 3.
    addTapTarget({542, 180, 250, 300}, {&readyMonyet}, [this] { playAnimMonyet(); });
    addTapTarget({796, 172, 150, 150}, {&readyPisangMonyet}, [this] { playAnimPisangMonyet(); });
    // This spans x from 21 to 291, while his banana's rectangle starts at 282. The strip from 282
    // to 291 belongs to both, and the turtle gets it by being added first.
    addTapTarget({21, 120, 270, 300}, {&readyKuraKura}, [this] { playAnimKuraKura(); });
    addTapTarget({282, 127, 100, 200}, {&readyPisangKura}, [this] { playAnimPisangKura(); });
    // Reaches x 247 and y 647, and orange 3 starts at x 234 and y 625, so the two share a corner
    // of 13 by 22.
    addTapTarget({97, 497, 150, 150}, {&readyKancil}, [this] { playAnimKancil(); });
    addTapTarget({574, 624, 100, 100}, {&readyMangga1}, [this] { playAnimMangga1(); });
    addTapTarget({685, 659, 100, 100}, {&readyMangga2}, [this] { playAnimMangga2(); });
    addTapTarget({834, 423, 150, 150}, {&readyBebek}, [this] { playAnimBebek(); });
    addTapTarget({437, -11, 100, 300}, {&readyBatu}, [this] { playAnimBatu(); });
    addTapTarget({-1, 667, 100, 100}, {&readyJeruk1}, [this] { playAnimJeruk1(); });
    addTapTarget({110, 666, 100, 100}, {&readyJeruk2}, [this] { playAnimJeruk2(); });
    addTapTarget({234, 625, 100, 100}, {&readyJeruk3}, [this] { playAnimJeruk3(); });
}

void SceneRead02::buildPicture() {
    // The positions of the chips, mangoes, oranges and duck are written again in their animations,
    // which put the sprites back by absolute coordinates. Change both places together, or the
    // sprite jumps to its old spot after the first play.
    static constexpr PagePart<P> kLayout[] = {
        {&P::background01, "SceneRead02/Background01.jpg", {512, 384}},
        {&P::bebek, "SceneRead02/Bebek.png", {915, 499}},
        {&P::kancil, "SceneRead02/Kancil.png", {175, 575}},
        {&P::background02, "SceneRead02/Background02.png", {512, 384}},
        {&P::batu01, "SceneRead02/Batu01.png", {469, 239}},
        {&P::batu03, "SceneRead02/Batu03.png", {477, 178}},
        {&P::batu02, "SceneRead02/Batu02.png", {503, 173}},
        {&P::jeruk1, "SceneRead02/BuahJeruk01.png", {36, 732}},
        {&P::jeruk2, "SceneRead02/BuahJeruk01.png", {166, 729}},
        {&P::jeruk3, "SceneRead02/BuahJeruk01.png", {281, 663}},
        {&P::mangga1, "SceneRead02/Mangga01.png", {630, 674}},
        {&P::mangga2, "SceneRead02/Mangga01.png", {719, 721}},
        {&P::kuraKakiDepanBawahKanan, "SceneRead02/KuraKakiDepanBawahKanan.png", {201, 242}, anchorAt(1, 1)},
        {&P::kuraKakiDepanAtasKanan, "SceneRead02/KuraKakiDepanAtasKanan.png", {204, 262}, anchorAt(1, 1)},
        {&P::kuraBadan, "SceneRead02/KuraBadan.png", {223, 268}},
        {&P::gundukanPisang1, "SceneRead02/GundukanPisang.png", {103, 197}},
        {&P::kuraKakiDepanBawahKiri, "SceneRead02/KuraKakiDepanBawahKiri.png", {161, 241}, anchorAt(0, 1)},
        {&P::kuraKakiDepanAtasKiri, "SceneRead02/KuraKakiDepanAtasKiri.png", {212, 261}, anchorAt(1, 1)},
        {&P::kuraLeher, "SceneRead02/KuraLeher.png", {162, 291}, anchorAt(1, 1)},
        {&P::kuraKepala, "SceneRead02/KuraKepala.png", {143, 247}, anchorAt(1, 0)},
        {&P::kuraPisang, "SceneRead02/KuraPisang.png", {329, 229}},
        {&P::monyetTanganKanan, "SceneRead02/MonyetTanganKanan.png", {649, 322}, anchorAt(0, 1)},
        {&P::monyetBadan, "SceneRead02/MonyetBadan.png", {705, 312}},
        {&P::monyetKakiKanan1, "SceneRead02/MonyetKakiKanan.png", {719, 236}, anchorAt(1, 0.5f)},
        {&P::monyetKakiKanan2, "SceneRead02/MonyetKakiKanan.png", {724, 235}, anchorAt(1, 0.5f)},
        {&P::monyetKepala, "SceneRead02/MonyetKepala.png", {701, 296}, anchorAt(1, 0)},
        // The banana turns about a point on its bottom edge, its picture left in place.
        {&P::monyetPisang, "SceneRead02/MonyetPisang.png", {859, 255}, anchorMoved(0.4f, 0)},
        {&P::monyetTanganKiri, "SceneRead02/MonyetTanganKiri.png", {671, 321}, anchorAt(1, 1)},
        {&P::serpihanBatu1, "SceneRead02/SerpihanBatuGarukan01.png", {677, 201}},
        {&P::serpihanBatu2, "SceneRead02/SerpihanBatuGarukan02.png", {664, 216}},
        {&P::serpihanBatu3, "SceneRead02/SerpihanBatuGarukan03.png", {651, 199}},
        {&P::gundukanPisang2, "SceneRead02/GundukanPisang.png", {837, 202}},
        {&P::foreground, "SceneRead02/Foreground.png", {512, 126}},
    };
    // The sprite members are null until the table has been worked through, so no animation may
    // start before this.
    addParts(kLayout);
}

// The stone chips are seen only while the monkey throws them.
void SceneRead02::playOpeningExtras() {
    // The chips begin at opacity 0 here, and playAnimMonyet returns them to it with FadeOut at the
    // end of their throws.
    for (Sprite* chip : {serpihanBatu1, serpihanBatu2, serpihanBatu3}) chip->setOpacity(0);
}

// Automatic reading: the targets in hit-test order, and round again.
void SceneRead02::playChainHead() { playAnimMonyet(); }

// 3.0 s: the monkey hops once, arms swinging, head nodding, banana wobbling; from 0.6 s the
// three chips, 0.2 s apart, are thrown out to the right four times each and vanish.
void SceneRead02::playAnimMonyet() {
    // Both flags go down because the banana is moved here as well; a tap on it halfway through
    // would add a second movement to the same sprite.
    readyMonyet = readyPisangMonyet = false;
    // Takes 0.6 + 5 x 0.4 = 2.6 s. The turns must cancel out: with 20 and 20 they run 20, -20, 20,
    // -20, 20, -20, which adds up to 0. That holds only while both arguments are equal, as in the
    // three calls below.
    auto swing = [](float first, float degrees) {
        return Sequence::create({together(jumpInPlace(0.6f, 10), RotateBy::create(0.6f, first)),
                                 turns(0.4f, {-degrees, degrees, -degrees, degrees, -degrees})});
    };
    monyetTanganKanan->runAction(swing(20, 20));
    monyetKepala->runAction(swing(5, 5));
    // The body and legs make the same 0.6 s hop as the head and arms, so the monkey leaves the
    // ground in one piece.
    for (Sprite* part : {monyetBadan, monyetKakiKanan1, monyetKakiKanan2}) part->runAction(jumpInPlace(0.6f, 10));
    monyetPisang->runAction(
        Sequence::create({DelayTime::create(0.6f), call(&P::sPisangMonyet), turns(0.5f, {10, -10, 10, -10})}));
    monyetTanganKiri->runAction(swing(-20, -20));
    // The hop is made while the chip is still invisible and serves as the 0.6 s wait before the
    // throws. The zero-length fades switch the chip on and off at once.
    serpihanBatu1->runAction(Sequence::create(
        {call(&P::sMonyet), jumpInPlace(0.6f, 10), FadeIn::create(0), throwFourTimes({677, 201}), FadeOut::create(0)}));
    serpihanBatu2->runAction(Sequence::create({jumpInPlace(0.6f, 10), DelayTime::create(0.2f), call(&P::sMonyet2),
                                               FadeIn::create(0), throwFourTimes({664, 216}), FadeOut::create(0)}));
    // This chip ends last, at 0.6 + 0.4 + 4 x 0.5 = 3.0 s, against 2.6 s and 2.8 s for the other
    // two, so the finish call belongs here. On an earlier chip it would reopen the targets while
    // stones were still flying.
    serpihanBatu3->runAction(
        Sequence::create({jumpInPlace(0.6f, 10), DelayTime::create(0.4f), FadeIn::create(0), throwFourTimes({651, 199}),
                          FadeOut::create(0), call(&P::bMonyetFinish)}));
}

// 1.6 s: the banana bobs up and down twice.
void SceneRead02::playAnimPisangMonyet() {
    readyMonyet = readyPisangMonyet = false;
    // The four shifts cancel out in pairs, so the banana ends where it began.
    monyetPisang->runAction(
        Sequence::create({call(&P::sPisangMonyet), shifts(0.4f, {{5, 10}, {-5, -10}, {5, 10}, {-5, -10}}),
                          call(&P::bPisangMonyetFinish)}));
}

// 2.4 s: the turtle nods and paws the ground, grunting three times.
void SceneRead02::playAnimKuraKura() {
    readyKuraKura = false;
    kuraLeher->runAction(turns(0.4f, {-5, 5, -5, 5}));
    kuraKepala->runAction(turns(0.4f, {-5, 5, -5, 5, -5, 5}));
    kuraKakiDepanBawahKiri->runAction(turns(0.4f, {8, -8, 8, -8, 8, -8}));
    // Called three times below, building a new sequence on each call. The leg turns by 5 and back
    // by 5, with the grunt between.
    auto paw = [this] {
        return Sequence::create({RotateBy::create(0.4f, 5), call(&P::sKura2), RotateBy::create(0.4f, -5)});
    };
    // Three paws of 0.8 s take 2.4 s, as long as the six turns of the head and lower leg; the neck
    // stops earlier, at 1.6 s. Lengthening another part means moving the finish call to it.
    kuraKakiDepanAtasKiri->runAction(
        Sequence::create({call(&P::sKura), paw(), paw(), paw(), call(&P::bKuraKuraFinish)}));
}

// 1.6 s: the turtle's banana jumps twice, swelling and shrinking.
void SceneRead02::playAnimPisangKura() {
    readyPisangKura = false;
    // ScaleTo sets an absolute size, so ending on 1.0 restores the banana exactly.
    kuraPisang->runAction(
        Sequence::create({call(&P::sPisangKura), together(jumpInPlace(0.8f, 15), ScaleTo::create(0.8f, 1.1f)),
                          together(jumpInPlace(0.8f, 15), ScaleTo::create(0.8f, 1.0f)), call(&P::bPisangKuraFinish)}));
}

// 2.0 s: the mouse-deer steps to the right and back, twice.
void SceneRead02::playAnimKancil() {
    readyKancil = false;
    // Despite its name, sMangga plays the mouse-deer's sound.
    kancil->runAction(Sequence::create({call(&P::sMangga), shifts(0.5f, {{10, 0}, {-10, 0}}), call(&P::sMangga),
                                        shifts(0.5f, {{10, 0}, {-10, 0}}), call(&P::bKancilFinish)}));
}

// 2.8 s: mango 1 spins down, lands, fades, and hangs in the tree again: its two turns
// make one whole turn.
void SceneRead02::playAnimMangga1() {
    readyMangga1 = false;
    // The mango falls from y 674 to 454 and turns 400 degrees; comeBack receives its place in the
    // tree and the remaining -40.
    mangga1->runAction(
        Sequence::create({call(&P::sJatuh2), spinDown(1.5f, 220), call(&P::sTurun),
                          comeBack({630, 674}, 0.5f, 0.4f, RotateBy::create(0, -40)), call(&P::bMangga1Finish)}));
}

// 3.0 s: mango 2 likewise, from higher up.
void SceneRead02::playAnimMangga2() {
    readyMangga2 = false;
    mangga2->runAction(
        Sequence::create({call(&P::sJatuh3), spinDown(1.7f, 300), call(&P::sTurun),
                          comeBack({719, 721}, 0.5f, 0.4f, RotateBy::create(0, -40)), call(&P::bMangga2Finish)}));
}

// 16.8 s: the duck waddles off to the left in seven quacking steps, comes in again from
// beyond the right edge, and stands where it began.
void SceneRead02::playAnimBebek() {
    readyBebek = false;
    // One step lasts 1.8 s and moves 100 to the left; a and b are the vertical parts of its two
    // halves.
    auto step = [this](float a, float b) {
        return Sequence::create({call(&P::sBebek), shifts(0.9f, {{-50, a}, {-50, b}})});
    };
    // The seven steps bring the duck from (915, 499) to (215, 454), the last three sinking by 20,
    // 20 and 5. Place discards all of that drift. From x 1115 four shifts of -50 lead back to 915,
    // and their vertical parts cancel out, so the start point must stay 200 to the right of the
    // layout position.
    bebek->runAction(Sequence::create({
        step(-10, 10),
        step(-10, 10),
        step(-10, 10),
        step(-10, 10),
        step(-25, 5),
        step(-25, 5),
        step(-15, 10),
        DelayTime::create(1.0f),
        Place::create({1115, 499}),
        shifts(0.8f, {{-50, -10}, {-50, 10}}),
        call(&P::sBebek),
        shifts(0.8f, {{-50, -10}, {-50, 10}}),
        call(&P::bBebekFinish),
    }));
}

// 2.4 s: the three stones jump twice, one after another.
void SceneRead02::playAnimBatu() {
    readyBatu = false;
    auto jumps = [this] {
        return Sequence::create({call(&P::sBatu), jumpInPlace(0.8f, 20), jumpInPlace(1.0f, 40), call(&P::sJeruk)});
    };
    batu01->runAction(jumps());
    batu03->runAction(Sequence::create({DelayTime::create(0.3f), jumps()}));
    // Starting 0.6 s late and jumping for 1.8 s, this stone is the last to land, so it reports the
    // finish.
    batu02->runAction(Sequence::create({DelayTime::create(0.6f), jumps(), call(&P::bBatuFinish)}));
}

// 2.4 s: orange 1 falls, fades, and hangs in the tree again.
void SceneRead02::playAnimJeruk1() {
    readyJeruk1 = false;
    jeruk1->runAction(Sequence::create({call(&P::sJatuh3), MoveBy::create(1.2f, Vec2(0, -240)), call(&P::sTurun),
                                        comeBack({36, 732}, 0.4f), call(&P::bJeruk1Finish)}));
}

// 2.2 s: orange 2 likewise.
void SceneRead02::playAnimJeruk2() {
    readyJeruk2 = false;
    jeruk2->runAction(Sequence::create({call(&P::sJatuh4), MoveBy::create(1.0f, Vec2(0, -220)), call(&P::sTurun),
                                        comeBack({166, 729}, 0.4f), call(&P::bJeruk2Finish)}));
}

// 2.5 s: orange 3 falls and bounces off to the right before it fades.
void SceneRead02::playAnimJeruk3() {
    readyJeruk3 = false;
    // From (281, 663) the orange drops to y 483, then bounces to (381, 403) before comeBack
    // returns it.
    jeruk3->runAction(Sequence::create({call(&P::sJatuh1), MoveBy::create(0.8f, Vec2(0, -180)), call(&P::sLompat),
                                        JumpBy::create(0.5f, Vec2(100, -80), 20, 1), call(&P::sTurun),
                                        comeBack({281, 663}, 0.4f), call(&P::bJeruk3Finish)}));
}

void SceneRead02::bMonyetFinish() {
    // The flags are set before handing on because playAnimPisangMonyet clears the same two;
    // setting them afterwards could undo its lock.
    readyMonyet = readyPisangMonyet = true;
    handOn(&P::playAnimPisangMonyet);
}

void SceneRead02::bPisangMonyetFinish() {
    // Sets the monkey's flag too, since playAnimPisangMonyet cleared both.
    readyMonyet = readyPisangMonyet = true;
    handOn(&P::playAnimKuraKura);
}

void SceneRead02::bKuraKuraFinish() {
    readyKuraKura = true;
    handOn(&P::playAnimPisangKura);
}

void SceneRead02::bPisangKuraFinish() {
    readyPisangKura = true;
    handOn(&P::playAnimKancil);
}

void SceneRead02::bKancilFinish() {
    readyKancil = true;
    handOn(&P::playAnimMangga1);
}

void SceneRead02::bMangga1Finish() {
    readyMangga1 = true;
    handOn(&P::playAnimMangga2);
}

void SceneRead02::bMangga2Finish() {
    readyMangga2 = true;
    handOn(&P::playAnimBebek);
}

void SceneRead02::bBebekFinish() {
    readyBebek = true;
    handOn(&P::playAnimBatu);
}

void SceneRead02::bBatuFinish() {
    readyBatu = true;
    handOn(&P::playAnimJeruk1);
}

void SceneRead02::bJeruk1Finish() {
    readyJeruk1 = true;
    handOn(&P::playAnimJeruk2);
}

void SceneRead02::bJeruk2Finish() {
    readyJeruk2 = true;
    handOn(&P::playAnimJeruk3);
}

void SceneRead02::bJeruk3Finish() {
    readyJeruk3 = true;
    // Closes the circle back to the monkey. The twelve animations of one round add up to 42.7 s.
    handOn(&P::playAnimMonyet);
}

// The sounds are methods of their own so that call can place them as steps inside a sequence.
void SceneRead02::sMonyet() { playSound("sfx/Shared/02Monyet1"); }
void SceneRead02::sMonyet2() { playSound("sfx/Shared/02Monyet2"); }
void SceneRead02::sPisangMonyet() { playSound("sfx/Shared/01Bunga"); }
void SceneRead02::sKura() { playSound("sfx/Shared/02Kura1"); }
void SceneRead02::sKura2() { playSound("sfx/Shared/02Kura2"); }
void SceneRead02::sPisangKura() { playSound("sfx/Shared/02PisangKura"); }
void SceneRead02::sMangga() { playSound("sfx/Shared/02Kancil"); }
void SceneRead02::sJatuh1() { playSound("sfx/Shared/01Apel1"); }
void SceneRead02::sJatuh2() { playSound("sfx/Shared/02Jatuh1"); }
// Shared by mango 2 and orange 1, so a new sound here changes both falls.
void SceneRead02::sJatuh3() { playSound("sfx/Shared/02Jatuh2"); }
void SceneRead02::sJatuh4() { playSound("sfx/Shared/02Jatuh3"); }
void SceneRead02::sLompat() { playSound("sfx/Shared/01Apel2"); }
void SceneRead02::sTurun() { playSound("sfx/Shared/02Turun"); }
void SceneRead02::sBebek() { playSound("sfx/Shared/02Bebek"); }
void SceneRead02::sBatu() { playSound("sfx/Shared/02Batu1"); }
// Ends the jumps of the stones; the oranges do not use it.
void SceneRead02::sJeruk() { playSound("sfx/Shared/02Batu2"); }
