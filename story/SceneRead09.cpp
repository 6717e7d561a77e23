#include "story/SceneRead09.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"

using namespace eng;
using P = SceneRead09;

namespace {

constexpr StoryPage::Params kPage{
    .number = 9,
    .music = "sfx/Shared/BS01",
    .delays = {3.7f, 3.7f, 4.0f, 4.2f},
    .lines{
        "Monyet merasa sangat kesakitan setelah jatuh dari pohon.",
        "Namun, Kura-Kura sahabatnya tidak mau menolongnya lagi.",
        "Kura-kura berjalan meninggalkan Monyet bersama teman-temannya.",
        "Itu adalah hukuman atas kenakalan dan kecurangan Monyet selama ini.",
    },
    .previous = {Destination::Page8, StoryPage::Way::PageTurn},
    // The book ends: a fade to the ending page.
    .next = {Destination::Ending, StoryPage::Way::Fade},
};

// The ordinary turtle's head: two cells side by side, looking ahead and looking round.
constexpr const char* kHeadSheet = "gfx/SceneRead09/KuraBiasaKepala.png";
constexpr Rect kHeadAhead{0, 0, 198, 144};
constexpr Rect kHeadRound{198, 0, 198, 144};

// A walk to the left, rocking up and down a step at a time: `steps` steps of 60 points.
FiniteTimeAction* walk(int steps) {
    std::vector<FiniteTimeAction*> moves;
    for (int i = 0; i < steps; ++i) moves.push_back(MoveBy::create(0.6f, Vec2(-60, i % 2 == 0 ? 8 : -8)));
    return Sequence::create(moves);
}

// After its walk a turtle vanishes and fades in again at `home`.
FiniteTimeAction* reappearAt(const Vec2& home) {
    return Sequence::create({FadeOut::create(0), Place::create(home), FadeIn::create(0.5f)});
}

// The rabbit's and the squirrel's hop to the right and slide back.
FiniteTimeAction* hop() {
    return Sequence::create(
        {JumpBy::create(0.5f, Vec2(10, 0), 10, 1), DelayTime::create(0.4f), MoveBy::create(0.5f, Vec2(-10, 0))});
}

FiniteTimeAction* turn(float degrees, float seconds) { return RotateBy::create(seconds, degrees); }

}  // namespace

Scene* SceneRead09::scene() { return sceneWithScreen<SceneRead09>(); }

SceneRead09::SceneRead09() : StoryPage(kPage) {
    // The monkey's rectangle overlaps the leaves': a tap there moves the leaves while the
    // monkey is busy.
    addTapTarget({651, 136, 300, 300}, {&readyMonyet}, [this] { playAnimMonyet(); });
    addTapTarget({333, 122, 250, 200}, {&readyKuraKura}, [this] { playAnimKuraKura(); });
    addTapTarget({164, 146, 170, 200}, {&readyKuraTopi}, [this] { playAnimKuraTopi(); });
    addTapTarget({15, 176, 150, 200}, {&readyKuraCewek}, [this] { playAnimKuraCewek(); });
    addTapTarget({412, 348, 100, 250}, {&readyKelinci}, [this] { playAnimKelinci(); });
    addTapTarget({310, 346, 100, 150}, {&readyTupai}, [this] { playAnimTupai(); });
    addTapTarget({929, 165, 100, 300}, {&readyPisang}, [this] { playAnimPisang(); });
}

void SceneRead09::buildPicture() {
    static constexpr PagePart<P> kLayout[] = {
        {&P::background, "SceneRead09/Background.jpg", {512, 384}},
        {&P::kelinci, "SceneRead09/Kelinci.png", {452, 484}},
        {&P::tupai, "SceneRead09/Tupai.png", {372, 403}},
        {&P::kuraGirlyBadan, "SceneRead09/KuraGirlyBadan.png", {195, 252}},
        {&P::kuraGirlyKepala, "SceneRead09/KuraGirlyKepala.png", {113, 267}, anchorAt(0.6f, 0.1f)},
        {&P::kuraSportyBadan, "SceneRead09/KuraGirlyBadan.png", {357, 237}},
        {&P::kuraSportyKepala, "SceneRead09/KuraSportyKepala.png", {290, 222}, anchorAt(1, 0)},
        {&P::kuraBiasaBadan, "SceneRead09/KuraBiasaBadan.png", {483, 189}},
        {&P::kuraBiasaKepala, kHeadSheet, {390, 260}, {}, kHeadAhead},
        {&P::pisangDaun, "SceneRead09/PisangDaun.png", {1003, 364}, anchorMoved(0.3f, 0)},
        {&P::monyetEkor, "SceneRead09/MonyetEkor.png", {692, 277}, anchorAt(0, 0)},
        {&P::monyetRoh, "SceneRead09/MonyetRoh.png", {767, 373}},
        {&P::monyetBadan, "SceneRead09/MonyetBadan.png", {815, 265}},
        {&P::monyetBusaMulut, "SceneRead09/MonyetBusaMulut.png", {784, 222}},
        {&P::monyetMataKanan, "SceneRead09/MonyetMataKanan.png", {836, 296}},
        {&P::monyetMataKiri, "SceneRead09/MonyetMataKiri.png", {840, 254}},
        {&P::foreground, "SceneRead09/Foreground.png", {512, 125}},
    };
    addParts(kLayout);
}

// The spirit is on the page from the start but shows only while the monkey suffers.
void SceneRead09::playOpeningExtras() { monyetRoh->setOpacity(0); }

// Automatic reading: the monkey, the three turtles, the rabbit, the squirrel, the leaves,
// and round again (31.5 s, longer than the narration).
void SceneRead09::playChainHead() { playAnimMonyet(); }

// 3.4 s: the monkey's tail twitches and his eyes spin; his spirit rises swaying and fades
// away; the foam sinks, vanishes and comes back.
void SceneRead09::playAnimMonyet() {
    readyMonyet = false;
    monyetEkor->runAction(Sequence::create({call(&P::sMonyet1), turn(-10, 0.5f), turn(10, 0.5f), turn(-10, 0.5f),
                                            call(&P::sMonyet1), turn(10, 0.5f), turn(-10, 0.5f), turn(10, 0.5f)}));
    auto rise = [](float dx) { return MoveBy::create(0.4f, Vec2(dx, 10)); };
    monyetRoh->runAction(Sequence::create({
        DelayTime::create(1),
        call(&P::sMonyet2),
        Spawn::create({FadeIn::create(0.4f), rise(5)}),
        rise(-5),
        rise(5),
        rise(-5),
        rise(5),
        Spawn::create({FadeOut::create(0.4f), rise(-5)}),
        Place::create(Vec2(767, 373)),
        call(&P::bMonyetFinish),
    }));
    monyetBusaMulut->runAction(Sequence::create({
        MoveBy::create(0.5f, Vec2(0, -10)),
        Spawn::create({MoveBy::create(0.3f, Vec2(0, -5)), FadeOut::create(0.3f)}),
        Place::create(Vec2(784, 222)),
        DelayTime::create(2),
        FadeIn::create(0.5f),
    }));
    monyetMataKanan->runAction(turn(720, 3));
    monyetMataKiri->runAction(turn(-720, 3));
}

// 8.7 s: the turtle looks round at the monkey, then walks off to the left and comes back.
void SceneRead09::playAnimKuraKura() {
    readyKuraKura = false;
    kuraBiasaBadan->runAction(Sequence::create({DelayTime::create(1), walk(12), reappearAt(Vec2(483, 189))}));
    Animation* lookRound = animationFromPath(kHeadSheet, {kHeadRound, kHeadAhead}, 0.5f);
    kuraBiasaKepala->runAction(
        Sequence::create({call(&P::sKura1_1), Animate::create(lookRound), call(&P::sKura3), call(&P::sJalan1), walk(12),
                          reappearAt(Vec2(390, 260)), call(&P::bKuraKuraFinish)}));
}

// 8.1 s: the sporty turtle shakes his head and walks off. His head comes back 4 points
// right of and below where it first stood, and walks from there ever after.
void SceneRead09::playAnimKuraTopi() {
    readyKuraTopi = false;
    kuraSportyKepala->runAction(
        Sequence::create({call(&P::sKura2), turn(10, 0.4f), turn(-10, 0.4f), turn(10, 0.4f), turn(-10, 0.4f),
                          call(&P::sJalan2), walk(10), reappearAt(Vec2(294, 218)), call(&P::bKuraTopiFinish)}));
    kuraSportyBadan->runAction(Sequence::create({DelayTime::create(1.6f), walk(10), reappearAt(Vec2(357, 237))}));
}

// 6.5 s: the girl turtle tilts her head, then walks off.
void SceneRead09::playAnimKuraCewek() {
    readyKuraCewek = false;
    kuraGirlyKepala->runAction(
        Sequence::create({call(&P::sKura1), turn(10, 0.4f), DelayTime::create(0.4f), turn(-10, 0.4f), call(&P::sJalan3),
                          walk(8), reappearAt(Vec2(113, 267)), call(&P::bKuraCewekFinish)}));
    kuraGirlyBadan->runAction(Sequence::create({DelayTime::create(1.2f), walk(8), reappearAt(Vec2(195, 252))}));
}

// 1.4 s each: the rabbit and the squirrel hop.
void SceneRead09::playAnimKelinci() {
    readyKelinci = false;
    kelinci->runAction(Sequence::create({call(&P::sKelinci), hop(), call(&P::bKelinciFinish)}));
}

void SceneRead09::playAnimTupai() {
    readyTupai = false;
    tupai->runAction(Sequence::create({call(&P::sTupai), hop(), call(&P::bTupaiFinish)}));
}

// 2.0 s: the leaves rustle twice, turning about their foot.
void SceneRead09::playAnimPisang() {
    readyPisang = false;
    pisangDaun->runAction(Sequence::create({call(&P::sDaun), turn(-7, 0.5f), turn(7, 0.5f), call(&P::sDaun),
                                            turn(-7, 0.5f), turn(7, 0.5f), call(&P::bPisangFinish)}));
}

void SceneRead09::bMonyetFinish() {
    readyMonyet = true;
    handOn(&P::playAnimKuraKura);
}

void SceneRead09::bKuraKuraFinish() {
    readyKuraKura = true;
    handOn(&P::playAnimKuraTopi);
}

void SceneRead09::bKuraTopiFinish() {
    readyKuraTopi = true;
    handOn(&P::playAnimKuraCewek);
}

void SceneRead09::bKuraCewekFinish() {
    readyKuraCewek = true;
    handOn(&P::playAnimKelinci);
}

void SceneRead09::bKelinciFinish() {
    readyKelinci = true;
    handOn(&P::playAnimTupai);
}

void SceneRead09::bTupaiFinish() {
    readyTupai = true;
    handOn(&P::playAnimPisang);
}

void SceneRead09::bPisangFinish() {
    readyPisang = true;
    handOn(&P::playAnimMonyet);
}

void SceneRead09::sMonyet1() { playSound("sfx/Shared/08Monyet"); }
void SceneRead09::sMonyet2() { playSound("sfx/Shared/04Terbang"); }
void SceneRead09::sKura1_1() { playSound("sfx/Shared/09Kura1"); }
void SceneRead09::sKura1() { playSound("sfx/Shared/07Kura1"); }
void SceneRead09::sKura2() { playSound("sfx/Shared/07Kura2"); }
void SceneRead09::sKura3() { playSound("sfx/Shared/07Kura3"); }
void SceneRead09::sJalan1() { playSound("sfx/Shared/09Jalan1"); }
void SceneRead09::sJalan2() { playSound("sfx/Shared/09Jalan2"); }
void SceneRead09::sJalan3() { playSound("sfx/Shared/09Jalan3"); }
void SceneRead09::sKelinci() { playSound("sfx/Shared/03Rakun"); }
void SceneRead09::sTupai() { playSound("sfx/Shared/03Tupai"); }
void SceneRead09::sDaun() { playSound("sfx/Shared/04Pohon"); }
