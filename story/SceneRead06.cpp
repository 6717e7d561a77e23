#include "story/SceneRead06.h"

#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "story/PageMoves.h"

using namespace eng;
using PageMoves::jumpInPlace;
using PageMoves::rock;
using P = SceneRead06;

namespace {

constexpr StoryPage::Params kPage{
    .number = 6,
    .music = "sfx/Shared/BS06",
    .delays = {3.7f, 5.2f, 4.2f, 3.5f},
    .lines{
        "Monyet merasa iri melihat keberhasilan Kura-kura.",
        "Niat jahilnya nya timbul saat melihat Kura-kura merenung di bawah pohon pisang.",
        "Ia menawarkan bantuan untuk memetik pisang-pisang mereka.",
        "Ketiga Kura-Kura itu pun menyambut dengan gembira.",
    },
    .previous = {Destination::Page5, StoryPage::Way::PageTurn},
    .next = {Destination::Page7, StoryPage::Way::PageTurn},
};

// The hat turtle's sheet: two cells side by side; the part shows the left one at rest.
constexpr const char* kHatTurtleSheet = "gfx/SceneRead06/KuraSporty.png";
constexpr Rect kHatTurtleAtRest{0, 0, 309, 270};
constexpr Rect kHatTurtleLidShut{309, 0, 309, 270};

// The tail's sheet: twelve cells of 74 x 162 in two rows of six, the second row below
// the first; cell 0 is the tail at rest.
constexpr const char* kTailSheet = "gfx/SceneRead06/MonyetEkor.png";
constexpr int kTailColumns = 6;
constexpr int kTailCells = 12;
constexpr Rect tailCell(int k) { return {74.0f * (k % kTailColumns), 162.0f * (k / kTailColumns), 74, 162}; }

// The monkey's five beats in 4.8 s: four of 1 s, then one of 0.8 s, each out and back.
FiniteTimeAction* fiveBeats(const std::function<FiniteTimeAction*(float seconds, bool out)>& step) {
    std::vector<FiniteTimeAction*> steps;
    for (int beat = 0; beat < 5; ++beat) {
        const float half = beat < 4 ? 0.5f : 0.4f;
        steps.push_back(step(half, true));
        steps.push_back(step(half, false));
    }
    return Sequence::create(steps);
}

FiniteTimeAction* earBeats() {
    return fiveBeats([](float seconds, bool out) { return ScaleTo::create(seconds, out ? 1.2f : 1.0f); });
}

}  // namespace

Scene* SceneRead06::scene() { return sceneWithScreen<SceneRead06>(); }

SceneRead06::SceneRead06() : StoryPage(kPage) {
    // Hit-test order: the girl turtle's rectangle overlaps the crab's.
    addTapTarget({644, 462, 250, 250}, {&readyMonyet}, [this] { playAnimMonyet(); });
    addTapTarget({536, 178, 180, 200}, {&readyKuraKura}, [this] { playAnimKuraKura(); });
    addTapTarget({411, 224, 100, 100}, {&readyKuraTopi}, [this] { playAnimKuraTopi(); });
    addTapTarget({205, 275, 100, 100}, {&readyKuraCewek}, [this] { playAnimKuraCewek(); });
    addTapTarget({150, 494, 200, 150}, {&readyTikusTanah}, [this] { playAnimTikusTanah(); });
    addTapTarget({68, 355, 150, 120}, {&readyKepiting}, [this] { playAnimKepiting(); });
    addTapTarget({486, 381, 150, 180}, {&readyKatak}, [this] { playAnimKatak(); });
}

void SceneRead06::buildPicture() {
    static constexpr PagePart<P> kLayout[] = {
        {&P::background, "SceneRead06/Background.jpg", {512, 384}},
        {&P::tikusTanah, "SceneRead06/Tikustanah.png", {256, 557}, anchorMoved(0.5f, 0)},
        {&P::daunSembunyiTikusTanah, "SceneRead06/DaunSembunyiTikusTanah.png", {237, 542}},
        {&P::kodok, "SceneRead06/Kodok.png", {552, 447}},
        {&P::ilalangSembunyiKodok, "SceneRead06/IlalangSembunyiKodok.png", {566, 463}},
        {&P::kepiting, "SceneRead06/Kepiting.png", {144, 420}},
        {&P::jamurSembunyiKepiting, "SceneRead06/JamurSembunyiKepiting.png", {146, 400}},
        {&P::kuraBiasaBadan, "SceneRead06/KuraBiasaBadan.png", {527, 227}},
        {&P::kuraBiasaKepala, "SceneRead06/KuraBiasaKepala.png", {569, 238}, anchorAt(0, 0)},
        {&P::kuraGirlyBadan, "SceneRead06/KuraGirlyBadan.png", {162, 239}},
        {&P::kuraGirlyKepala, "SceneRead06/KuraGirlyKepala.png", {203, 253}, anchorAt(0, 0)},
        {&P::kuraGirlyBros, "SceneRead06/KuraGirlyBros.png", {217, 326}, anchorMoved(0, 0.9f)},
        {&P::kuraSporty, kHatTurtleSheet, {387, 250}, {}, kHatTurtleAtRest},
        {&P::monyetEkor, kTailSheet, {711, 458}, {}, tailCell(0)},
        {&P::monyetTelingaKanan, "SceneRead06/MonyetTelingaKanan.png", {664, 613}},
        {&P::monyetTelingaKiri, "SceneRead06/MonyetTelingaKiri.png", {831, 617}},
        {&P::monyetKepala, "SceneRead06/MonyetKepala.png", {748, 630}},
        {&P::monyetTangan, "SceneRead06/MonyetTangan.png", {783, 548}, anchorMoved(0.9f, 0)},
        {&P::monyetBadan, "SceneRead06/MonyetBadan.png", {810, 516}},
        {&P::foreground, "SceneRead06/Foreground.png", {512, 126}},
    };
    addParts(kLayout);
}

// Automatic reading: monkey, the three turtles, mole, crab, frog, and round again.
void SceneRead06::playChainHead() { playAnimMonyet(); }

// 4.8 s: ears swell, head bobs and arm waves on five beats, while the tail swings up the
// sheet and back down to rest (4.4 s).
void SceneRead06::playAnimMonyet() {
    readyMonyet = false;
    std::vector<Rect> swing;
    for (int k = 1; k < kTailCells; ++k) swing.push_back(tailCell(k));
    for (int k = kTailCells - 2; k >= 0; --k) swing.push_back(tailCell(k));
    monyetEkor->runAction(Animate::create(animationFromPath(kTailSheet, swing, 0.2f)));
    monyetTelingaKanan->runAction(Sequence::create({earBeats(), call(&P::bMonyetFinish)}));
    monyetTelingaKiri->runAction(Sequence::create({call(&P::sMonyet1), earBeats()}));
    monyetKepala->runAction(
        fiveBeats([](float seconds, bool out) { return MoveBy::create(seconds, Vec2(0, out ? -4 : 4)); }));
    monyetTangan->runAction(
        fiveBeats([](float seconds, bool out) { return RotateBy::create(seconds, out ? -10 : 10); }));
}

// 2.0 s: the turtle nods about his head's bottom left corner.
void SceneRead06::playAnimKuraKura() {
    readyKuraKura = false;
    kuraBiasaKepala->runAction(Sequence::create({call(&P::sKura1), rock(7, 0.5f, 2), call(&P::bKuraKuraFinish)}));
}

// 2.5 s: the hat turtle hops, shuts its lid for a second and opens it again.
void SceneRead06::playAnimKuraTopi() {
    readyKuraTopi = false;
    Animation* lid = animationFromPath(kHatTurtleSheet, {kHatTurtleLidShut, kHatTurtleAtRest}, 1.0f);
    kuraSporty->runAction(Sequence::create({call(&P::sKura2), jumpInPlace(0.5f, 5), call(&P::sKura2Tutup),
                                            Animate::create(lid), call(&P::bKuraTopiFinish)}));
}

// 2.5 s: the girl turtle hops, her head nods, and her brooch spins and jiggles.
void SceneRead06::playAnimKuraCewek() {
    readyKuraCewek = false;
    kuraGirlyBadan->runAction(jumpInPlace(0.7f, 15));
    kuraGirlyKepala->runAction(
        Sequence::create({call(&P::sBunga), jumpInPlace(0.7f, 15), DelayTime::create(0.2f), rock(7, 0.4f, 2)}));
    auto jiggle = [] {
        return Sequence::create({MoveBy::create(0.4f, Vec2(5, -5)), MoveBy::create(0.4f, Vec2(-5, 5))});
    };
    kuraGirlyBros->runAction(Sequence::create({
        Spawn::create({RotateBy::create(0.9f, 360), jumpInPlace(0.9f, 15)}),
        call(&P::sKura3),
        jiggle(),
        jiggle(),
        call(&P::bKuraCewekFinish),
    }));
}

// 5.6 s: the mole peeps up and shrinks away, pops up at the left and then at the right of
// its leaves, and comes back up at home, (256, 517) (its anchor is its bottom centre).
// Its first tour starts where it was placed.
void SceneRead06::playAnimTikusTanah() {
    readyTikusTanah = false;
    auto rise = [] { return Spawn::create({MoveBy::create(0.5f, Vec2(0, 10)), ScaleTo::create(0.5f, 1.0f)}); };
    auto sink = [] { return Spawn::create({MoveBy::create(0.7f, Vec2(0, -10)), ScaleTo::create(0.7f, 0.1f)}); };
    auto peepAt = [&](const Vec2& place) {
        return Sequence::create({Place::create(place), call(&P::sTikus), rise(), DelayTime::create(0.5f), sink()});
    };
    tikusTanah->runAction(Sequence::create({
        call(&P::sTikus),
        MoveBy::create(0.5f, Vec2(0, 10)),
        sink(),
        peepAt({76, 517}),
        peepAt({326, 517}),
        Place::create(Vec2(256, 507)),
        call(&P::sTikus),
        rise(),
        DelayTime::create(0.5f),
        call(&P::bTikusTanahFinish),
    }));
}

// 2.8 s: the crab hops, then scuttles left, right and back.
void SceneRead06::playAnimKepiting() {
    readyKepiting = false;
    kepiting->runAction(Sequence::create({
        call(&P::sKepiting2),
        jumpInPlace(0.5f, 10),
        call(&P::sKepiting),
        MoveBy::create(0.7f, Vec2(-15, 0)),
        MoveBy::create(0.9f, Vec2(30, 0)),
        MoveBy::create(0.7f, Vec2(-15, 0)),
        call(&P::bKepitingFinish),
    }));
}

// 2.1 s: the frog leaps out of the reeds and back.
void SceneRead06::playAnimKatak() {
    readyKatak = false;
    kodok->runAction(Sequence::create({
        call(&P::sBelalang),
        JumpBy::create(0.8f, Vec2(-40, -5), 10, 1),
        DelayTime::create(0.5f),
        call(&P::sBelalang),
        JumpBy::create(0.8f, Vec2(40, 5), 10, 1),
        call(&P::bKatakFinish),
    }));
}

void SceneRead06::bMonyetFinish() {
    readyMonyet = true;
    handOn(&P::playAnimKuraKura);
}

void SceneRead06::bKuraKuraFinish() {
    readyKuraKura = true;
    handOn(&P::playAnimKuraTopi);
}

void SceneRead06::bKuraTopiFinish() {
    readyKuraTopi = true;
    handOn(&P::playAnimKuraCewek);
}

void SceneRead06::bKuraCewekFinish() {
    readyKuraCewek = true;
    handOn(&P::playAnimTikusTanah);
}

void SceneRead06::bTikusTanahFinish() {
    readyTikusTanah = true;
    handOn(&P::playAnimKepiting);
}

void SceneRead06::bKepitingFinish() {
    readyKepiting = true;
    handOn(&P::playAnimKatak);
}

void SceneRead06::bKatakFinish() {
    readyKatak = true;
    handOn(&P::playAnimMonyet);
}

void SceneRead06::sMonyet1() { playSound("sfx/Shared/06Monyet"); }
void SceneRead06::sKura1() { playSound("sfx/Shared/06Kura1"); }
void SceneRead06::sKura2() { playSound("sfx/Shared/06Kura2"); }
void SceneRead06::sKura2Tutup() { playSound("sfx/Shared/06KuraTutup"); }
void SceneRead06::sBunga() { playSound("sfx/Shared/04Sinar"); }
void SceneRead06::sKura3() { playSound("sfx/Shared/06Kura3"); }
void SceneRead06::sTikus() { playSound("sfx/Shared/06Tikus"); }
void SceneRead06::sKepiting2() { playSound("sfx/Shared/02Batu1"); }
void SceneRead06::sKepiting() { playSound("sfx/Shared/06Kepiting"); }
void SceneRead06::sBelalang() { playSound("sfx/Shared/06Katak"); }
