#include "story/SceneRead05.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "story/PageMoves.h"

using namespace eng;
using namespace PageMoves;
using P = SceneRead05;

namespace {

constexpr StoryPage::Params kPage{
    .number = 5,
    .music = "sfx/Shared/BS01",
    .delays = {3.7f, 4.3f, 5.0f, 5.2f},
    .lines{
        "Untuk merayakan keberhasilannya menanam buah pisang,",
        "Kura-kura mengundang teman-temannya untuk ikut menikmati buah itu.",
        "Kura-Kura lupa jika ia tidak bisa memanjat pohon untuk memetik pisang itu.",
        "Sehingga, ia dan teman-temannya tertunduk sedih di kaki pohon pisang.",
    },
    .previous = {Destination::Page4, StoryPage::Way::PageTurn},
    .next = {Destination::Page6, StoryPage::Way::PageTurn},
};

// The frame sheets: two cells side by side, the part showing the left one at rest.
constexpr const char* kBatSheet = "gfx/SceneRead05/Kelelawar.png";
constexpr Rect kBatLeft{0, 0, 131, 97};
constexpr Rect kBatRight{131, 0, 131, 97};
constexpr const char* kBeetleSheet = "gfx/SceneRead05/Kumbang.png";
constexpr Rect kBeetleLeft{0, 0, 114, 102};
constexpr Rect kBeetleRight{114, 0, 114, 102};

// Two turns of `degrees` there and back, `seconds` each step.
Sequence* waveTwice(float seconds, float degrees) { return turns(seconds, {degrees, -degrees, degrees, -degrees}); }

}  // namespace

Scene* SceneRead05::scene() { return sceneWithScreen<SceneRead05>(); }

SceneRead05::SceneRead05() : StoryPage(kPage) {
    // Hit-test order. Overlaps: the girl turtle over the turtle, the sporty turtle over the
    // snail.
    addTapTarget({233, 364, 200, 200}, {&readyKuraCewek}, [this] { playAnimKuraCewek(); });
    addTapTarget({584, 111, 300, 250}, {&readyKuraTopi}, [this] { playAnimKuraTopi(); });
    addTapTarget({203, 134, 300, 250}, {&readyKuraKura}, [this] { playAnimKuraKura(); });
    addTapTarget({362, 596, 120, 100}, {&readyKelelawar}, [this] { playAnimKelelawar(); });
    addTapTarget({746, 476, 120, 220}, {&readyKelinci}, [this] { playAnimKelinci(); });
    addTapTarget({857, 323, 160, 120}, {&readySiput}, [this] { playAnimSiput(); });
    addTapTarget({896, 140, 100, 100}, {&readyKumbang}, [this] { playAnimKumbang(); });
    addTapTarget({31, 572, 100, 100}, {&readyTupai}, [this] { playAnimTupai(); });
    addTapTarget({489, 422, 150, 350}, {&readyPisang}, [this] { playAnimPisang(); });
}

void SceneRead05::buildPicture() {
    static constexpr PagePart<P> kLayout[] = {
        {&P::background01, "SceneRead05/Background01.jpg", {512, 384}},
        {&P::kelinci, "SceneRead05/Kelinci.png", {800, 591}},
        {&P::background2, "SceneRead05/Background2.png", {797, 544}},
        // The tree sways about a point on its bottom edge, its picture left in place.
        {&P::pohonPisang, "SceneRead05/PohonPisang.png", {532, 615}, anchorMoved(0.6f, 0)},
        {&P::gundukanPisang, "SceneRead05/GundukanPisang.png", {567, 232}},
        {&P::kuraGirlyBahu, "SceneRead05/KuraGirlyBahu.png", {391, 398}},
        {&P::kuraGirlyBadan, "SceneRead05/KuraGirlyBadan.png", {309, 338}},
        {&P::kuraGirlyTangan, "SceneRead05/KuraGirlyTangan.png", {434, 388}, anchorAt(1, 0)},
        {&P::kuraGirlyKepala, "SceneRead05/KuraGirlyKepala.png", {276, 421}, anchorAt(0, 0)},
        {&P::kuraGirlyBrosBunga, "SceneRead05/KuraGirlyBrosBunga.png", {290, 465}},
        {&P::kuraBiasaBahu, "SceneRead05/KuraBiasaBahu.png", {423, 214}},
        {&P::kuraBiasaBadan, "SceneRead05/KuraBiasaBadan.png", {322, 233}},
        {&P::kuraBiasaTangan, "SceneRead05/KuraBiasaTangan.png", {436, 193}, anchorAt(0, 0)},
        {&P::kuraBiasaKepala, "SceneRead05/KuraBiasaKepala.png", {357, 249}, anchorAt(0, 0)},
        {&P::kuraSportyKepala, "SceneRead05/KuraSportyKepala.png", {732, 229}, anchorAt(1, 0)},
        {&P::kuraSportyBadan, "SceneRead05/KuraSportyBadan.png", {785, 191}},
        {&P::kuraSportyHeadband, "SceneRead05/KuraSportyHeadband.png", {701, 337}, anchorMoved(0.9f, 0.7f)},
        {&P::siputMaho, "SceneRead05/SiputMaho.png", {923, 373}},
        {&P::rumputIlalang, "SceneRead05/RumputIlalang.png", {941, 421}},
        {&P::tupai01, "SceneRead05/Tupai01.png", {71, 628}},
        {&P::tupai02, "SceneRead05/Tupai02.png", {80, 620}},
        {&P::kelelawar, kBatSheet, {419, 639}, {}, kBatLeft},
        {&P::foreground, "SceneRead05/Foreground.png", {512, 148}},
        {&P::kumbang, kBeetleSheet, {940, 191}, {}, kBeetleLeft},
    };
    addParts(kLayout);
}

// The second squirrel picture is seen only during the leap. The bat beats its wings from
// now until the page is gone, through its flights too.
void SceneRead05::playOpeningExtras() {
    tupai02->setOpacity(0);
    kelelawar->runAction(
        RepeatForever::create(Animate::create(animationFromPath(kBatSheet, {kBatRight, kBatLeft}, 0.3f))));
}

// Automatic reading: the targets in hit-test order, and round again.
void SceneRead05::playChainHead() { playAnimKuraCewek(); }

// 1.8 s: the girl turtle waves and nods while her brooch spins down, vanishes, and fades
// in again upright, 10 points left of where it first was: there it rests from now on.
void SceneRead05::playAnimKuraCewek() {
    readyKuraCewek = false;
    kuraGirlyTangan->runAction(Sequence::create({call(&P::sKura3), waveTwice(0.4f, -10)}));
    kuraGirlyKepala->runAction(waveTwice(0.4f, 5));
    kuraGirlyBrosBunga->runAction(Sequence::create({
        call(&P::sBunga2),
        together(RotateBy::create(1.0f, 220), MoveBy::create(1.0f, Vec2(0, -180))),
        comeBack({280, 465}, 0.4f, 0, RotateBy::create(0, -220)),
        call(&P::bKuraCewekFinish),
    }));
}

// 2.0 s: the sporty turtle shakes its head, its headband swelling twice.
void SceneRead05::playAnimKuraTopi() {
    readyKuraTopi = false;
    kuraSportyKepala->runAction(
        Sequence::create({call(&P::sKura2), turns(0.5f, {-5, 5, -5, 5}), call(&P::bKuraTopiFinish)}));
    auto swell = [] {
        return Sequence::create({together(MoveBy::create(0.5f, Vec2(-5, -10)), ScaleTo::create(0.5f, 1.1f)),
                                 together(MoveBy::create(0.5f, Vec2(5, 10)), ScaleTo::create(0.5f, 1.0f))});
    };
    kuraSportyHeadband->runAction(Sequence::create({swell(), swell()}));
}

// 1.6 s: the turtle waves and nods.
void SceneRead05::playAnimKuraKura() {
    readyKuraKura = false;
    kuraBiasaTangan->runAction(Sequence::create({call(&P::sKura1), waveTwice(0.4f, -10), call(&P::bKuraKuraFinish)}));
    kuraBiasaKepala->runAction(waveTwice(0.4f, 5));
}

// 7.0 s: the bat flies off above the top edge, waits, and flies in from beyond the left
// edge, ending 38 points left of where it started: there it rests from now on.
void SceneRead05::playAnimKelelawar() {
    readyKelelawar = false;
    kelelawar->runAction(Sequence::create({call(&P::sLawa1), MoveBy::create(2.5f, Vec2(250, 200)),
                                           DelayTime::create(0.5f), Place::create({-119, 539}), call(&P::sLawa2),
                                           MoveBy::create(4.0f, Vec2(500, 100)), call(&P::bKelelawarFinish)}));
}

// 2.0 s: the rabbit peeks out to the left and back, twice.
void SceneRead05::playAnimKelinci() {
    readyKelinci = false;
    kelinci->runAction(Sequence::create({call(&P::sKelinci), shifts(0.5f, {{-14, 0}, {14, 0}}), call(&P::sKelinci),
                                         shifts(0.5f, {{-14, 0}, {14, 0}}), call(&P::bKelinciFinish)}));
}

// 4.1 s: the snail creeps 35 points to the left in three pushes and slides back.
void SceneRead05::playAnimSiput() {
    readySiput = false;
    auto push = [this] {
        return Sequence::create(
            {call(&P::sSiput), MoveBy::create(0.7f, Vec2(-15, 0)), MoveBy::create(0.5f, Vec2(5, 0))});
    };
    siputMaho->runAction(
        Sequence::create({push(), push(), call(&P::sSiput), MoveBy::create(0.7f, Vec2(-15, 0)), call(&P::sSiput),
                          MoveBy::create(1.0f, Vec2(35, 0)), call(&P::bSiputFinish)}));
}

// 13.6 s: the beetle flies off to the left, rests, turns round (mirrored, through every
// wing beat) and flies back, facing the first way again 0.4 s after it lands.
void SceneRead05::playAnimKumbang() {
    readyKumbang = false;
    kumbang->runAction(Sequence::create({
        call(&P::sKumbang),
        MoveBy::create(2.6f, Vec2(-320, 100)),
        MoveBy::create(3.4f, Vec2(-510, -20)),
        DelayTime::create(1.2f),
        FlipX::create(true),
        MoveBy::create(3.4f, Vec2(510, 20)),
        MoveBy::create(2.6f, Vec2(320, -100)),
        DelayTime::create(0.4f),
        FlipX::create(false),
        call(&P::bKumbangFinish),
    }));
    kumbang->runAction(
        Repeat::create(Animate::create(animationFromPath(kBeetleSheet, {kBeetleRight, kBeetleLeft}, 0.2f)), 34));
}

// 3.0 s: the squirrel leaps down to the right (only its leaping picture is seen), shows
// its resting picture there a moment, and fades in again at its first place.
void SceneRead05::playAnimTupai() {
    readyTupai = false;
    auto leap = [] { return JumpBy::create(1.5f, Vec2(110, -270), 80, 1); };
    tupai01->runAction(
        Sequence::create({FadeOut::create(0), leap(), FadeIn::create(0), DelayTime::create(0.5f), FadeOut::create(0.5f),
                          Place::create({71, 628}), FadeIn::create(0.5f), call(&P::bTupaiFinish)}));
    tupai02->runAction(
        Sequence::create({call(&P::sTupai1), FadeIn::create(0), leap(), call(&P::sTupai2), FadeOut::create(0),
                          DelayTime::create(1.0f), Place::create({80, 620}), DelayTime::create(0.5f)}));
}

// 1.2 s: the banana tree sways.
void SceneRead05::playAnimPisang() {
    readyPisang = false;
    pohonPisang->runAction(Sequence::create({call(&P::sBunga), waveTwice(0.3f, 3), call(&P::bPisangFinish)}));
}

void SceneRead05::bKuraCewekFinish() {
    readyKuraCewek = true;
    handOn(&P::playAnimKuraTopi);
}

void SceneRead05::bKuraTopiFinish() {
    readyKuraTopi = true;
    handOn(&P::playAnimKuraKura);
}

void SceneRead05::bKuraKuraFinish() {
    readyKuraKura = true;
    handOn(&P::playAnimKelelawar);
}

void SceneRead05::bKelelawarFinish() {
    readyKelelawar = true;
    handOn(&P::playAnimKelinci);
}

void SceneRead05::bKelinciFinish() {
    readyKelinci = true;
    handOn(&P::playAnimSiput);
}

void SceneRead05::bSiputFinish() {
    readySiput = true;
    handOn(&P::playAnimKumbang);
}

void SceneRead05::bKumbangFinish() {
    readyKumbang = true;
    handOn(&P::playAnimTupai);
}

void SceneRead05::bTupaiFinish() {
    readyTupai = true;
    handOn(&P::playAnimPisang);
}

void SceneRead05::bPisangFinish() {
    readyPisang = true;
    handOn(&P::playAnimKuraCewek);
}

void SceneRead05::sKura3() { playSound("sfx/Shared/05Kura3"); }
void SceneRead05::sBunga2() { playSound("sfx/Shared/04Sinar"); }
void SceneRead05::sKura2() { playSound("sfx/Shared/05Kura2"); }
void SceneRead05::sKura1() { playSound("sfx/Shared/05Kura1"); }
void SceneRead05::sLawa1() { playSound("sfx/Shared/05Lawa"); }
void SceneRead05::sLawa2() { playSound("sfx/Shared/05Lawa2"); }
void SceneRead05::sKelinci() { playSound("sfx/Shared/05Kelinci"); }
void SceneRead05::sSiput() { playSound("sfx/Shared/01Bunga"); }
void SceneRead05::sKumbang() { playSound("sfx/Shared/05Kumbang"); }
void SceneRead05::sTupai1() { playSound("sfx/Shared/03Tupai"); }
void SceneRead05::sTupai2() { playSound("sfx/Shared/02Turun"); }
void SceneRead05::sBunga() { playSound("sfx/Shared/04Pohon"); }
