#include "story/SceneRead07.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/ScreenProtocol.h"
#include "story/PageMoves.h"

using namespace eng;
using PageMoves::rock;
using P = SceneRead07;

namespace {

constexpr StoryPage::Params kPage{
    .number = 7,
    .music = "sfx/Shared/BS3",
    .delays = {5.2f, 6.0f, 4.7f, 4.0f},
    .lines{
        "Sampai di puncak, Monyet memetik sebuah pisang lalu langsung memakannya.",
        "Hmm... pisang ini sungguh lezat. Sayang sekali bila harus dibagi ke Kura-kura.",
        "Karenanya, Monyet menghabiskan semua pisang itu sendirian saja.",
        "Tidak menyisakan satu pun pisang untuk sang Kura-kura.",
    },
    .previous = {Destination::Page6, StoryPage::Way::PageTurn},
    .next = {Destination::Page8, StoryPage::Way::PageTurn},
};

// The three peel stages share the monkey's rectangle.
constexpr Rect kMonkey{619, 453, 200, 200};

// Where the peels and the bananas are in the monkey's hand and in the tree; the third
// stage brings them back there.
constexpr Vec2 kPeelInHand{685, 430};
constexpr Vec2 kBanana1{780, 627};
constexpr Vec2 kBanana2{740, 624};
constexpr Vec2 kBanana3{792, 619};
constexpr Vec2 kBanana4{749, 611};

constexpr Vec2 kShipStart{345, 598};
constexpr Vec2 kShipBackAtLeft{-545, 598};

// The flowers turn about this point of their picture.
constexpr PartAnchor kFlowerPivot = anchorMoved(0.7f, 0.7f);

// The peel not thrown yet blinks out while the other flies.
FiniteTimeAction* blinkOutAWhile() {
    return Sequence::create({FadeOut::create(0), DelayTime::create(1.3f), FadeIn::create(0.3f)});
}

// The monkey's arm swings out and back as it throws.
FiniteTimeAction* throwingArm() {
    return Sequence::create({RotateBy::create(0.5f, 40), DelayTime::create(0.5f), RotateBy::create(0.5f, -40)});
}

// The head chews on four steps of 0.5 s; the mouth swells in time.
FiniteTimeAction* chewingHead() {
    return Repeat::create(Sequence::create({MoveBy::create(0.5f, Vec2(2, -3)), MoveBy::create(0.5f, Vec2(-2, 3))}), 2);
}
FiniteTimeAction* chewingMouth() {
    return Repeat::create(Sequence::create({ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1.0f)}), 2);
}

// A banana drops 500 points, spinning once.
FiniteTimeAction* fall(float seconds) {
    return Spawn::create({RotateBy::create(seconds, 360), MoveBy::create(seconds, Vec2(0, -500))});
}

// After a wait, a part fades out, is put back where it was at first, and fades in.
FiniteTimeAction* backAfter(float wait, float fade, const Vec2& home) {
    return Sequence::create(
        {DelayTime::create(wait), FadeOut::create(fade), Place::create(home), FadeIn::create(fade)});
}

// The cluster shakes as the bananas come loose.
FiniteTimeAction* clusterShakes() { return rock(-5, 0.3f, 3); }

// Ten bobbing moves of 1.5 s: 800 points to the right, 10 up and 10 down in turn.
FiniteTimeAction* sailAcross() {
    std::vector<FiniteTimeAction*> moves;
    for (int i = 0; i < 10; ++i) moves.push_back(MoveBy::create(1.5f, Vec2(80, i % 2 == 0 ? 10 : -10)));
    return Sequence::create(moves);
}

}  // namespace

Scene* SceneRead07::scene() { return sceneWithScreen<SceneRead07>(); }

// The monkey's stages are tested first (tapPictures); then these, in this order. The girl
// turtle's rectangle overlaps flowers 2 to 5, the hen's flower 8's, and the turtle's shares
// an edge with the sporty turtle's.
SceneRead07::SceneRead07() : StoryPage(kPage) {
    addTapTarget({454, 182, 150, 150}, {&readyKuraKura}, [this] { playAnimKuraKura(); });
    addTapTarget({274, 164, 180, 150}, {&readyKuraTopi}, [this] { playAnimKuraTopi(); });
    addTapTarget({74, 175, 200, 150}, {&readyKuraCewek}, [this] { playAnimKuraCewek(); });
    addTapTarget({24, 461, 250, 120}, {&readyBuaya}, [this] { playAnimBuaya(); });
    addTapTarget({854, 345, 150, 200}, {&readyKelinciTupai}, [this] { playAnimKelinciTupai(); });
    addTapTarget({434, 376, 100, 100}, {&readyAyam}, [this] { playAnimAyam(); });
    addTapTarget({0, 320, 50, 80}, {&readyBunga1}, [this] { playAnimBunga1(); });
    addTapTarget({54, 320, 50, 80}, {&readyBunga2}, [this] { playAnimBunga2(); });
    addTapTarget({107, 320, 50, 80}, {&readyBunga3}, [this] { playAnimBunga3(); });
    addTapTarget({166, 320, 50, 80}, {&readyBunga4}, [this] { playAnimBunga4(); });
    addTapTarget({223, 320, 50, 80}, {&readyBunga5}, [this] { playAnimBunga5(); });
    addTapTarget({279, 320, 50, 80}, {&readyBunga6}, [this] { playAnimbunga6(); });
    addTapTarget({337, 320, 50, 80}, {&readyBunga7}, [this] { playAnimbunga7(); });
    addTapTarget({390, 320, 50, 80}, {&readyBunga8}, [this] { playAnimBunga8(); });
}

void SceneRead07::buildPicture() {
    static constexpr PagePart<P> kLayout[] = {
        {&P::background01, "SceneRead07/Background01.jpg", {512, 384}},
        {&P::kapalLewat, "SceneRead07/KapalLewat.png", kShipStart},  // sails behind the second layer
        {&P::background02, "SceneRead07/Background02.png", {512, 384}},
        {&P::ayam, kHenSheet, {486, 431}, {}, kHenLeft},
        {&P::ayamSarang, "SceneRead07/AyamSarang.png", {485, 390}},  // the nest, over the hen
        {&P::buayaKepala, "SceneRead07/BuayaKepala.png", {158, 530}},
        {&P::buayaTanganKanan, "SceneRead07/BuayaTanganKanan.png", {80, 490}, anchorAt(0.5f, 0)},
        {&P::buayaTanganKiri, "SceneRead07/BuayaTanganKiri.png", {230, 500}, anchorAt(0.5f, 0)},
        {&P::bunga1, "SceneRead07/Bunga01Do.png", {22, 360}, kFlowerPivot},
        {&P::bunga2, "SceneRead07/Bunga02Re.png", {80, 358}, kFlowerPivot},
        {&P::bunga3, "SceneRead07/Bunga03Mi.png", {134, 359}, kFlowerPivot},
        {&P::bunga4, "SceneRead07/Bunga04Fa.png", {192, 359}, kFlowerPivot},
        {&P::bunga5, "SceneRead07/Bunga05Sol.png", {251, 359}, kFlowerPivot},
        {&P::bunga6, "SceneRead07/Bunga06La.png", {304, 360}, kFlowerPivot},
        {&P::bunga7, "SceneRead07/Bunga07Si.png", {364, 361}, kFlowerPivot},
        {&P::bunga8, "SceneRead07/Bunga08Doo.png", {421, 358}, kFlowerPivot},
        {&P::daunTutupBuaya, "SceneRead07/DaunTutupBuaya.png", {189, 497}},
        {&P::kelinci, "SceneRead07/Kelinci.png", {935, 458}},
        {&P::kuraBiasaAsap1, "SceneRead07/KuraBiasaAsapMarah01.png", {466, 338}},
        {&P::kuraBiasaAsap2, "SceneRead07/KuraBiasaAsapMarah02.png", {566, 340}},
        {&P::kuraBiasaBadan, "SceneRead07/KuraBiasaBadan.png", {440, 213}},
        {&P::kuraBiasaKepala, kTurtleHeadSheet, {519, 275}, {}, kTurtleHeadLeft},
        {&P::kuraGirlyBadan, "SceneRead07/KuraBiasaBadan.png", {155, 223}},
        {&P::kuraGirlyKepala, "SceneRead07/KuraGirlyKepala.png", {228, 287}},
        {&P::kuraSportyBadan, "SceneRead07/KuraBiasaBadan.png", {309, 191}},
        {&P::kuraSportyKepala, "SceneRead07/KuraSportyKepala.png", {390, 255}},
        {&P::kuraSportyUratnadi, "SceneRead07/KuraSportyUratnadi.png", {358, 245}},
        {&P::pisangKeroyokan, "SceneRead07/PisangKeroyokan.png", {776, 571}},
        {&P::monyetBadan, "SceneRead07/MonyetBadan.png", {720, 489}},
        {&P::monyetKaki, "SceneRead07/MonyetKaki.png", {748, 453}, anchorAt(0, 0)},
        {&P::pisang1, "SceneRead07/Pisang01.png", kBanana1},
        {&P::pisang2, "SceneRead07/Pisang02.png", kBanana2},
        {&P::pisang3, "SceneRead07/Pisang01.png", kBanana3},
        {&P::pisang4, "SceneRead07/Pisang02.png", kBanana4},
        {&P::tupai, "SceneRead07/Tupai.png", {902, 394}},
        {&P::foreground, "SceneRead07/Foreground.png", {512, 130}},
        {&P::kulitPisang1, "SceneRead07/KulitPisang.png", kPeelInHand},
        {&P::kulitPisang2, "SceneRead07/KulitPisang.png", kPeelInHand},
        {&P::kulitPisang3, "SceneRead07/KulitPisang.png", kPeelInHand},
        {&P::monyetTangan, "SceneRead07/MonyetTangan.png", {710, 513}, anchorAt(1, 0.7f)},  // holds the peels
        {&P::monyetKepala, "SceneRead07/MonyetKepala.png", {687, 571}},
        {&P::monyetMulut, "SceneRead07/MonyetMulut.png", {708, 536}},
    };
    addParts(kLayout);
    monyetTangan->setRotation(-70);
}

// The ship sails on for ever, whatever else happens: 30 s a round, the first from where
// it was placed, every later one from (255, 598) and back there. The smoke shows only
// while the turtle fumes.
void SceneRead07::playOpeningExtras() {
    kapalLewat->runAction(
        RepeatForever::create(Sequence::create({sailAcross(), Place::create(kShipBackAtLeft), sailAcross()})));
    kuraBiasaAsap1->setOpacity(0);
    kuraBiasaAsap2->setOpacity(0);
}

// Automatic reading: the three stages, the animals, the eight flowers, and round again.
void SceneRead07::playChainHead() { playAnimKulitPisang1(); }

// The stage the counter names plays; playing it does not end the test, but only a finish
// moves the counter, so at most one stage plays a touch. Then the other targets.
void SceneRead07::tapPictures(const Vec2& at) {
    const struct {
        int number;
        bool P::*ready;
        void (P::*play)();
    } stages[] = {
        {1, &P::readyKulitPisang1, &P::playAnimKulitPisang1},
        {2, &P::readyKulitPisang2, &P::playAnimKulitPisang2},
        {3, &P::readyKulitPisang3, &P::playAnimKulitPisang3},
    };
    for (const auto& stage : stages)
        if (kMonkey.containsPoint(at) && this->*stage.ready && kulitPisangStage == stage.number) (this->*stage.play)();
    StoryPage::tapPictures(at);
}

// 2.0 s: the monkey throws the first peel and chews; two bananas fall.
void SceneRead07::playAnimKulitPisang1() {
    readyKulitPisang1 = false;
    kulitPisang1->runAction(Sequence::create(
        {JumpBy::create(1.0f, Vec2(-165, -115), 40, 1), call(&P::sKulitPisang)}));  // lands at (520, 315)
    kulitPisang2->runAction(blinkOutAWhile());
    kulitPisang3->runAction(blinkOutAWhile());
    monyetTangan->runAction(throwingArm());
    monyetKepala->runAction(Sequence::create({call(&P::sMonyet), chewingHead()}));
    monyetMulut->runAction(Sequence::create({chewingMouth(), call(&P::bKulitPisang1Finish)}));
    pisang1->runAction(Sequence::create({fall(2.0f), call(&P::sPisangJatuh1)}));  // stays at (780, 127)
    pisang4->runAction(fall(1.8f));                                               // stays at (749, 111)
    pisangKeroyokan->runAction(clusterShakes());
}

// 2.0 s: the second peel, and one more banana.
void SceneRead07::playAnimKulitPisang2() {
    readyKulitPisang2 = false;
    kulitPisang2->runAction(Sequence::create(
        {JumpBy::create(1.0f, Vec2(-290, -135), 40, 1), call(&P::sKulitPisang)}));  // lands at (395, 295)
    kulitPisang3->runAction(blinkOutAWhile());
    monyetTangan->runAction(throwingArm());
    monyetKepala->runAction(Sequence::create({call(&P::sMonyet), chewingHead()}));
    monyetMulut->runAction(Sequence::create({chewingMouth(), call(&P::bKulitPisang2Finish)}));
    pisang2->runAction(Sequence::create({fall(1.8f), call(&P::sPisangJatuh1)}));  // stays at (740, 124)
    pisangKeroyokan->runAction(clusterShakes());
}

// 2.8 s: the last peel and the last banana; then peels and bananas come back, and the
// page is as it was at first.
void SceneRead07::playAnimKulitPisang3() {
    readyKulitPisang3 = false;
    kulitPisang1->runAction(backAfter(1.8f, 0.4f, kPeelInHand));
    kulitPisang2->runAction(backAfter(1.8f, 0.4f, kPeelInHand));
    kulitPisang3->runAction(Sequence::create({JumpBy::create(1.3f, Vec2(-447, -102), 40, 1),  // lands at (238, 328)
                                              call(&P::sKulitPisang), backAfter(0.5f, 0.4f, kPeelInHand)}));
    monyetKepala->runAction(Sequence::create({call(&P::sMonyet), chewingHead()}));
    monyetTangan->runAction(rock(40, 0.5f, 2));
    monyetMulut->runAction(chewingMouth());
    pisang1->runAction(backAfter(1.8f, 0.3f, kBanana1));
    pisang2->runAction(backAfter(2.0f, 0.3f, kBanana2));
    pisang4->runAction(backAfter(2.1f, 0.3f, kBanana4));
    pisang3->runAction(Sequence::create(
        {fall(1.8f), call(&P::sPisangJatuh1), backAfter(0.4f, 0.3f, kBanana3), call(&P::bKulitPisang3Finish)}));
    pisangKeroyokan->runAction(clusterShakes());
}

void SceneRead07::bKulitPisang1Finish() {
    readyKulitPisang1 = true;
    ++kulitPisangStage;
    handOn(&P::playAnimKulitPisang2);
}

void SceneRead07::bKulitPisang2Finish() {
    readyKulitPisang2 = true;
    ++kulitPisangStage;
    handOn(&P::playAnimKulitPisang3);
}

void SceneRead07::bKulitPisang3Finish() {
    kulitPisangStage = 1;
    readyKulitPisang3 = true;
    handOn(&P::playAnimKuraKura);
}

void SceneRead07::sMonyet() { playSound("sfx/Shared/07Monyet"); }
void SceneRead07::sKulitPisang() { playSound("sfx/Shared/02Batu2"); }
void SceneRead07::sPisangJatuh1() { playSound("sfx/Shared/02Turun"); }
