#include "story/SceneRead01.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "story/PageMoves.h"

using namespace eng;
using PageMoves::rock;
using P = SceneRead01;

namespace {

constexpr StoryPage::Params kPage{
    .number = 1,
    .music = "sfx/Shared/BS1",
    .delays = {3.2f, 5.4f, 6.3f, 4.4f},
    .lines{
        "Monyet dan Kura-kura sudah lama bersahabat.",
        "Seperti biasa, setiap hari mereka berjalan bersama melewati hutan lebat.",
        "Sering kali, Monyet berpura-pura kelelahan agar bisa duduk di atas tempurung Kura-kura.",
        "Namun, Kura-Kura selalu memaafkan kenakalan sang Monyet.",
    },
    // Page 1 has no page before it: Previous goes home like Home does.
    .previous = {Destination::Menu, StoryPage::Way::Fade},
    .next = {Destination::Page2, StoryPage::Way::PageTurn},
};

// The butterfly's sheet: two cells side by side; the part shows the left one at rest.
constexpr const char* kButterflySheet = "gfx/SceneRead01/KupuKupu.png";
constexpr Rect kCellLeft{0, 0, 75, 75};
constexpr Rect kCellRight{75, 0, 75, 75};

// A there-and-back of `delta`, `step` seconds each way, `times` over.
FiniteTimeAction* sway(const Vec2& delta, float step, unsigned times) {
    return Repeat::create(Sequence::create({MoveBy::create(step, delta), MoveBy::create(step, -delta)}), times);
}

// A sweat drop runs down, fades as it falls further, and comes back where it was.
Sequence* sweat(Node* drop, const Vec2& firstMove, float firstTime) {
    return Sequence::create({MoveBy::create(firstTime, firstMove),
                             Spawn::create({FadeOut::create(0.5f), MoveBy::create(0.5f, Vec2(0, -15))}),
                             DelayTime::create(0.2f), Place::create(drop->getPosition()), FadeIn::create(0.4f)});
}

}  // namespace

Scene* SceneRead01::scene() { return sceneWithScreen<SceneRead01>(); }

SceneRead01::SceneRead01() : StoryPage(kPage) {
    // Hit-test order: the monkey's rectangle overlaps the turtle's and the flowers'.
    addTapTarget({488, 269, 300, 400}, {&readyMonyet}, [this] { playAnimMonyet(); });
    addTapTarget({243, 74, 500, 300}, {&readyKuraKura}, [this] { playAnimKuraKura(); });
    addTapTarget({9, 386, 200, 300}, {&readyRubah}, [this] { playAnimRubah(); });
    addTapTarget({292, 611, 100, 100}, {&readyApel}, [this] { playAnimApel(); });
    addTapTarget({763, 185, 220, 200}, {&readyBunga}, [this] { playAnimBunga(); });
}

void SceneRead01::buildPicture() {
    static constexpr PagePart<P> kLayout[] = {
        {&P::background, "SceneRead01/Background.jpg", {512, 384}},
        {&P::rubah, "SceneRead01/Rubah.png", {104, 519}},
        {&P::pohonSembunyiRubah, "SceneRead01/PohonSembunyiRubah.png", {174, 510}},
        {&P::apel, "SceneRead01/Apel.png", {344, 671}},
        {&P::batuSembunyiAkarBunga, "SceneRead01/BatuSembunyiAkarBunga.png", {871, 247}},
        {&P::bungaKupu01, "SceneRead01/BungaKupu01.png", {929, 351}},
        {&P::bungaKupu02, "SceneRead01/BungaKupu02.png", {832, 357}},
        {&P::bungaKupu03, "SceneRead01/BungaKupu03.png", {794, 330}},
        {&P::kupuKupu, kButterflySheet, {943, 363}, {}, kCellLeft},
        {&P::kuraBadan, "SceneRead01/KuraBadan.png", {565, 190}},
        {&P::kuraLeher, "SceneRead01/KuraLeher.png", {441, 223}},
        {&P::kuraKepala, "SceneRead01/KuraKepala.png", {455, 178}, anchorAt(1, 0)},
        {&P::kuraKeringat01, "SceneRead01/KuraKeringat01.png", {274, 326}},
        {&P::kuraKeringat02, "SceneRead01/KuraKeringat02.png", {412, 246}},
        {&P::kuraKeringat03, "SceneRead01/KuraKeringat03.png", {445, 299}},
        {&P::kuraKeringat04, "SceneRead01/KuraKeringat04.png", {271, 240}},
        {&P::kuraKeringat05, "SceneRead01/KuraKeringat05.png", {401, 206}},
        {&P::kuraKeringat06, "SceneRead01/KuraKeringat02.png", {290, 283}},
        {&P::monyetBadan, "SceneRead01/MonyetBadan.png", {600, 345}},
        {&P::monyetKepala, "SceneRead01/MonyetKepala.png", {651, 556}},
        {&P::monyetGigi, "SceneRead01/MonyetGigi.png", {663, 456}},
        {&P::monyetTanganKanan, "SceneRead01/MonyetTanganKanan.png", {581, 447}, anchorAt(0, 1)},
        {&P::monyetKakiKanan, "SceneRead01/MonyetKakiKanan.png", {573, 307}, anchorAt(0, 0.5f)},
        {&P::monyetTanganKiri, "SceneRead01/MonyetTanganKiri.png", {730, 370}, anchorAt(1, 0)},
        {&P::foreground, "SceneRead01/Foreground.png", {512, 182}},
    };
    addParts(kLayout);
}

// Automatic reading: monkey, turtle, fox, apple, flowers, and round again.
void SceneRead01::playChainHead() { playAnimMonyet(); }

// 1.6 s: the monkey grins and nods, his left arm waving.
void SceneRead01::playAnimMonyet() {
    readyMonyet = false;
    monyetKepala->runAction(Sequence::create({sway(Vec2(0, -7), 0.4f, 2), call(&P::bMonyetFinish)}));
    auto grin = [](float scale, float dy) {
        return Spawn::create({ScaleTo::create(0.4f, scale), MoveBy::create(0.4f, Vec2(0, dy))});
    };
    monyetGigi->runAction(
        Sequence::create({call(&P::sMonyet1), grin(1.1f, -7), grin(1.0f, 7), grin(1.1f, -7), grin(1.0f, 7)}));
    monyetTanganKiri->runAction(rock(-5, 0.4f, 2));
}

// 2.5 s: the turtle strains his neck and head while six sweat drops fall, one after another.
void SceneRead01::playAnimKuraKura() {
    readyKuraKura = false;
    kuraLeher->runAction(rock(-3, 0.5f, 2));
    kuraKepala->runAction(rock(-5, 0.6f, 2));
    kuraKeringat05->runAction(sweat(kuraKeringat05, Vec2(0, -20), 0.5f));
    kuraKeringat02->runAction(sweat(kuraKeringat02, Vec2(0, -40), 0.7f));
    kuraKeringat04->runAction(sweat(kuraKeringat04, Vec2(10, -60), 0.9f));
    kuraKeringat06->runAction(sweat(kuraKeringat06, Vec2(6, -80), 1.1f));
    kuraKeringat03->runAction(sweat(kuraKeringat03, Vec2(-15, -80), 1.2f));
    kuraKeringat01->runAction(
        Sequence::create({call(&P::sKura), sweat(kuraKeringat01, Vec2(-15, -90), 1.4f), call(&P::bKuraKuraFinish)}));
}

// 2.0 s: the fox peeks out from behind the tree, twice.
void SceneRead01::playAnimRubah() {
    readyRubah = false;
    rubah->runAction(Sequence::create(
        {Repeat::create(Sequence::create({call(&P::sRubah), sway(Vec2(15, 0), 0.5f, 1)}), 2), call(&P::bRubahFinish)}));
}

// 2.4 s: the apple falls, hops and rolls over, fades, and hangs in the tree again.
void SceneRead01::playAnimApel() {
    readyApel = false;
    apel->runAction(Sequence::create({
        call(&P::sApel1),
        MoveBy::create(1.0f, Vec2(0, -280)),
        call(&P::sApel2),
        Spawn::create({RotateBy::create(0.4f, 90), JumpBy::create(0.4f, Vec2(30, 0), 20, 1)}),
        DelayTime::create(0.4f),
        FadeOut::create(0.2f),
        Place::create(apel->getPosition()),
        RotateBy::create(0.2f, -90),
        FadeIn::create(0.2f),
        call(&P::bApelFinish),
    }));
}

// 3.6 s: the flowers sway and the butterfly flies off to the left, hovers, and comes back.
void SceneRead01::playAnimBunga() {
    readyBunga = false;
    bungaKupu01->runAction(
        Sequence::create({Repeat::create(Sequence::create({call(&P::sBunga), sway(Vec2(-10, 0), 0.6f, 1)}), 3),
                          call(&P::bBungaFinish)}));
    bungaKupu02->runAction(sway(Vec2(10, 0), 0.6f, 3));
    bungaKupu03->runAction(sway(Vec2(-10, 0), 0.6f, 3));

    // Three wing beats of 0.4 s, made anew from the sheet for every flight.
    Animation* beats = animationFromPath(kButterflySheet, {kCellRight, kCellLeft}, 0.2f, 3);
    auto flap = [beats](FiniteTimeAction* meanwhile) { return Spawn::create({Animate::create(beats), meanwhile}); };
    kupuKupu->runAction(Sequence::create({
        call(&P::sKupu),
        flap(MoveBy::create(1.2f, Vec2(-90, 10))),
        flap(DelayTime::create(1.2f)),
        call(&P::sKupu),
        flap(MoveBy::create(1.2f, Vec2(90, -10))),
    }));
}

void SceneRead01::bMonyetFinish() {
    readyMonyet = true;
    handOn(&P::playAnimKuraKura);
}

void SceneRead01::bKuraKuraFinish() {
    readyKuraKura = true;
    handOn(&P::playAnimRubah);
}

void SceneRead01::bRubahFinish() {
    readyRubah = true;
    handOn(&P::playAnimApel);
}

void SceneRead01::bApelFinish() {
    readyApel = true;
    handOn(&P::playAnimBunga);
}

void SceneRead01::bBungaFinish() {
    readyBunga = true;
    handOn(&P::playAnimMonyet);
}

void SceneRead01::sMonyet1() { playSound("sfx/Shared/01Monyet"); }
void SceneRead01::sKura() { playSound("sfx/Shared/01Kura"); }
void SceneRead01::sRubah() { playSound("sfx/Shared/01Rubah"); }
void SceneRead01::sApel1() { playSound("sfx/Shared/01Apel1"); }
void SceneRead01::sApel2() { playSound("sfx/Shared/01Apel2"); }
void SceneRead01::sBunga() { playSound("sfx/Shared/01Bunga"); }
void SceneRead01::sKupu() { playSound("sfx/Shared/01Kupu"); }
