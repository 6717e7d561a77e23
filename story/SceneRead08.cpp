/*
 * Builds a story page out of layered sprites and plays three animations on it: a push, the
 * monkey's and the bunch's. Each can be started by a tap or by the finish of the one before, in a
 * ring that begins with the push. An animation clears the ready flags of the targets it must hold
 * off, starts actions on several sprites at once, and ends with a finish callback on one of them.
 * That callback raises the flags again and passes control on through handOn.
 */
#include "story/SceneRead08.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/ScreenProtocol.h"

using namespace eng;
using P = SceneRead08;

namespace {

// The initialisers are designated, so they must stay in the order in which StoryPage::Params
// declares its fields.
constexpr StoryPage::Params kPage{
    .number = 8,
    .music = "sfx/Shared/BS2",
    .delays = {4.0f, 4.7f, 5.0f, 5.2f},
    .lines{
        "Kura-kura pun sadar, ia telah ditipu oleh Monyet.",
        "Kali ini ia tidak bisa diam saja dan ingin memberi Monyet pelajaran.",
        "Dengan dibantu teman-temannya, Kura-kura mendorong pohon pisang tempat Monyet duduk.",
        "Semakin lama, pohon pisang semakin miring dan akhirnya tumbang.",
    },
    .previous = {Destination::Page7, StoryPage::Way::PageTurn},
    .next = {Destination::Page9, StoryPage::Way::PageTurn},
};

// Every push and every shake of the monkey takes this long.
constexpr float kBeat = 0.4f;

// Turns by an angle relative to the present one, so the turns in a sequence must add up to zero
// for a part to end as it began.
FiniteTimeAction* turn(float degrees, float seconds = kBeat) { return RotateBy::create(seconds, degrees); }
FiniteTimeAction* shift(float dx, float dy) { return MoveBy::create(kBeat, Vec2(dx, dy)); }
// Both halves run at once and both last kBeat, so the pair still counts as one beat.
FiniteTimeAction* shiftTurning(float dx, float dy, float degrees) {
    return Spawn::create({shift(dx, dy), turn(degrees)});
}
// The move is relative but the scale is absolute: a sequence returns to rest only if its moves
// cancel out and its last scale is 1.
FiniteTimeAction* shiftScaling(float dx, float dy, float scale) {
    return Spawn::create({shift(dx, dy), ScaleTo::create(kBeat, scale)});
}

// A vein mark throbs twice at the straining turtle's head.
FiniteTimeAction* throb() {
    // Four beats, as long as the push. The scale goes 1.5, 1, 1.5, 1 and the moves of 4 points
    // cancel in pairs.
    return Sequence::create(
        {shiftScaling(4, -4, 1.5f), shiftScaling(-4, 4, 1), shiftScaling(4, -4, 1.5f), shiftScaling(-4, 4, 1)});
}

}  // namespace

Scene* SceneRead08::scene() { return sceneWithScreen<SceneRead08>(); }

// Each target holds pointers to its flags, so an animation opens or closes it just by writing the
// flag. The rectangles are x, y, width and height and do not overlap: the turtles' spans x 390 to
// 600, the monkey's 612 to 812, and the bananas' starts at 812.
SceneRead08::SceneRead08() : StoryPage(kPage) {
    addTapTarget({390, 100, 210, 330}, {&readyKuraKura}, [this] { playAnimKuraKura(); });
    addTapTarget({612, 400, 200, 200}, {&readyMonyet}, [this] { playAnimMonyet(); });
    addTapTarget({812, 400, 200, 200}, {&readyPisang}, [this] { playAnimPisang(); });
}

// Every part that turns in the animations below is given its own anchor, which is the point it
// turns about; changing an anchor changes the look of the movement as well as the layout.
void SceneRead08::buildPicture() {
    static constexpr PagePart<P> kLayout[] = {
        {&P::background, "SceneRead08/Background.jpg", {512, 384}},
        {&P::kuraGirlyTanganKiri, "SceneRead08/KuraGirlyTanganKiri.png", {499, 273}, anchorAt(0, 0)},
        {&P::pisangPohon, "SceneRead08/PisangPohon.png", {776, 435}, anchorMoved(0.2f, 0)},
        {&P::gundukanPisang, "SceneRead08/GundukanPisang.png", {483, 126}},
        {&P::kuraGirlyBadan, "SceneRead08/KuraGirlyBadan.png", {453, 232}},
        {&P::kuraGirlyKepala, "SceneRead08/KuraGirlyKepala.png", {431, 290}, anchorAt(0, 0)},
        {&P::kuraGirlyTanganKanan, "SceneRead08/KuraGirlyTanganKanan.png", {470, 240}, anchorAt(0, 0)},
        {&P::kuraBiasaKepala, "SceneRead08/KuraBiasaKepala.png", {386, 212}, anchorAt(0, 0)},
        {&P::kuraBiasaBadan, "SceneRead08/KuraBiasaBadan.png", {401, 165}},
        {&P::kuraBiasaKaki, "SceneRead08/KuraBiasaKaki.png", {431, 118}, anchorMoved(0.3f, 0.9f)},
        {&P::kuraBiasaTangan, "SceneRead08/KuraBiasaTangan.png", {448, 179}, anchorAt(0, 0)},
        {&P::kuraBiasaUratNadi, "SceneRead08/KuraBiasaUratNadi.png", {423, 254}},
        {&P::kuraBiasaUratNadi2, "SceneRead08/KuraBiasaUratNadi2.png", {406, 283}},
        // The head goes in before the body, which covers its neck.
        {&P::kuraSportyKepala, "SceneRead08/KuraSportyKepala.png", {670, 224}, anchorAt(1, 0)},
        {&P::kuraSportyBadan, "SceneRead08/KuraSportyBadan.png", {629, 158}},
        {&P::kuraSportyTangan, "SceneRead08/KuraSportyTangan.png", {582, 169}, anchorAt(1, 0)},
        {&P::monyetEkor, "SceneRead08/MonyetEkor.png", {647, 441}, anchorAt(0.5f, 0)},
        {&P::monyetBadan, "SceneRead08/Monyetbadan.png", {737, 492}},
        {&P::monyetMataKanan, "SceneRead08/MonyetMataKanan.png", {728, 544}},
        {&P::monyetMataKiri, "SceneRead08/MonyetMataKiri.png", {768, 518}},
        // The bunch hangs from its top edge.
        {&P::pisangGundalGandul, "SceneRead08/PisangGundalGandul.png", {910, 582}, anchorAt(0.5f, 1)},
        {&P::foreground, "SceneRead08/Foreground.png", {512, 125}},
    };
    addParts(kLayout);
}

// Automatic reading: the turtles, the monkey, the bananas, and round again (5.4 s).
void SceneRead08::playChainHead() { playAnimKuraKura(); }

// 1.6 s: the three turtles push, the tree rocks, the monkey shakes and the bunch swings.
// The monkey's left eye ends at half size, until the monkey or the turtles move again.
void SceneRead08::playAnimKuraKura() {
    // The push also drives the monkey's sprites and the bunch, so all three targets close.
    readyKuraKura = readyMonyet = readyPisang = false;
    kuraKuraPushing = true;
    // The three turtles' voices are staggered a beat apart: this one at 0 s, the next after the
    // first beat at 0.4 s, the last after two beats at 0.8 s.
    kuraGirlyKepala->runAction(Sequence::create({call(&P::sKura3), turn(7), turn(-7), turn(7), turn(-7)}));
    kuraGirlyTanganKanan->runAction(Sequence::create({shift(5, 7), shift(-5, -7), shift(5, 7), shift(-5, -7)}));
    kuraBiasaKepala->runAction(Sequence::create({turn(4), turn(-4), turn(4), turn(-4)}));
    kuraBiasaKaki->runAction(Sequence::create({turn(-6), call(&P::sKura1), turn(6), turn(-6), turn(6)}));
    kuraBiasaTangan->runAction(Sequence::create({turn(-6), turn(6), turn(-6), turn(6)}));
    kuraBiasaUratNadi->runAction(throb());
    kuraBiasaUratNadi2->runAction(throb());
    kuraSportyKepala->runAction(Sequence::create({turn(-6), turn(6), call(&P::sKura2), turn(-6), turn(6)}));
    kuraSportyTangan->runAction(Sequence::create({turn(-6), turn(6), turn(-6), turn(6)}));
    // Tail, body and both eyes shift by the same 6 points in each beat, so the monkey moves as one
    // figure; a change to one must be made to all four.
    monyetEkor->runAction(Sequence::create({call(&P::sMonyet), shiftTurning(6, -6, -7), shiftTurning(-6, 6, 7),
                                            shiftTurning(6, -6, -7), shiftTurning(-6, 6, 7)}));
    monyetBadan->runAction(Sequence::create({shift(6, -6), shift(-6, 6), shift(6, -6), shift(-6, 6)}));
    monyetMataKanan->runAction(Sequence::create(
        {shiftScaling(6, -6, 0.5f), shiftScaling(-6, 6, 1), shiftScaling(6, -6, 0.5f), shiftScaling(-6, 6, 1)}));
    // The eyes take turns: this one is whole while the right one is at half size, and the other
    // way about. The finish sits here after four beats, when the other sequences have run their
    // four as well.
    monyetMataKiri->runAction(
        Sequence::create({shiftScaling(6, -6, 1), shiftScaling(-6, 6, 0.5f), shiftScaling(6, -6, 1),
                          shiftScaling(-6, 6, 0.5f), call(&P::bKuraKuraFinish)}));
    pisangGundalGandul->runAction(Sequence::create(
        {shiftTurning(6, -5, 7), shiftTurning(-6, 5, -7), shiftTurning(6, -5, 7), shiftTurning(-6, 5, -7)}));
    // One creak for each lean of 2 degrees, at 0 s and 0.8 s.
    pisangPohon->runAction(
        Sequence::create({call(&P::sPisangPohon), turn(2), turn(-2), call(&P::sPisangPohon), turn(2), turn(-2)}));
}

// 2.0 s: the monkey clings on, rolling his eyes; he ends where he began, both eyes whole.
void SceneRead08::playAnimMonyet() {
    // readyPisang is left alone because this animation and the bunch's share no sprite.
    readyKuraKura = readyMonyet = false;
    // Five beats that cancel out: x is -5+5-5+9-4 = 0, y is -7+7-7+10-3 = 0, and the angle is
    // -8+8-8+14-6 = 0. Body and eyes use the same shifts, so they stay together.
    monyetEkor->runAction(Sequence::create({shiftTurning(-5, -7, -8), shiftTurning(5, 7, 8), shiftTurning(-5, -7, -8),
                                            shiftTurning(9, 10, 14), shiftTurning(-4, -3, -6)}));
    monyetBadan->runAction(Sequence::create({call(&P::sMonyet), shift(-5, -7), shift(5, 7), call(&P::sMonyet),
                                             shift(-5, -7), shift(9, 10), shift(-4, -3), call(&P::bMonyetFinish)}));
    // One sound per beat. The eye swells to 1.3 on the big fourth shift and settles at 1 on the
    // last.
    monyetMataKanan->runAction(Sequence::create({
        call(&P::sMata),
        shiftScaling(-5, -7, 0.5f),
        call(&P::sMata),
        shiftScaling(5, 7, 1),
        call(&P::sMata),
        shiftScaling(-5, -7, 0.5f),
        call(&P::sMata),
        shiftScaling(9, 10, 1.3f),
        call(&P::sMata),
        shiftScaling(-4, -3, 1),
    }));
    // The first step scales to 1, which also restores the eye if a push left it at half size.
    monyetMataKiri->runAction(
        Sequence::create({shiftScaling(-5, -7, 1), shiftScaling(5, 7, 0.5f), shiftScaling(-5, -7, 1),
                          shiftScaling(9, 10, 0.5f), shiftScaling(-4, -3, 1)}));
}

// 1.8 s: the bunch swings about its top edge and hangs upright again.
void SceneRead08::playAnimPisang() {
    readyKuraKura = readyPisang = false;
    // The angle runs 10, -10, 10, -10, 0. The outer turns cover half the arc of the inner ones, so
    // they get 0.3 s instead of a full beat.
    pisangGundalGandul->runAction(
        Sequence::create({call(&P::sPisangBuah), turn(10, 0.3f), turn(-20), turn(20), call(&P::sPisangBuah), turn(-20),
                          turn(10, 0.3f), call(&P::bPisangFinish)}));
}

// The flags go up before handOn, so that an animation it starts can take them down again.
void SceneRead08::bKuraKuraFinish() {
    kuraKuraPushing = false;
    readyKuraKura = readyMonyet = readyPisang = true;
    handOn(&P::playAnimMonyet);
}

// Frees the turtles even if the bunch is still swinging, so a push can begin before the bunch's
// own finish has come. Whether or not the flags are raised, the chain is handed on.
void SceneRead08::bMonyetFinish() {
    if (!kuraKuraPushing) readyMonyet = readyKuraKura = true;
    handOn(&P::playAnimPisang);
}

// The guard matters when the two overlap. Say the monkey starts at 0 s and the bunch at 1.0 s: the
// monkey's finish at 2.0 s frees the turtles, and a push tapped at 2.2 s runs until 3.8 s. The
// bunch finishes at 2.8 s, and without the check it would reopen two targets in the middle of the
// push.
void SceneRead08::bPisangFinish() {
    if (!kuraKuraPushing) readyKuraKura = readyPisang = true;
    handOn(&P::playAnimKuraKura);
}

// Each sound has a method of its own because call() is given a pointer to a member function, which
// leaves no place for a file name.
void SceneRead08::sKura1() { playSound("sfx/Shared/07Kura1"); }
void SceneRead08::sKura2() { playSound("sfx/Shared/07Kura2"); }
void SceneRead08::sKura3() { playSound("sfx/Shared/07Kura3"); }
void SceneRead08::sMonyet() { playSound("sfx/Shared/08Monyet"); }
void SceneRead08::sMata() { playSound("sfx/Shared/08Mata"); }
void SceneRead08::sPisangPohon() { playSound("sfx/Shared/08Pohon"); }
// The same clip serves for the leaves on pages 7 and 9, so replacing the file changes those pages
// too.
void SceneRead08::sPisangBuah() { playSound("sfx/Shared/04Pohon"); }
