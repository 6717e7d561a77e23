#include "story/SceneRead04.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "story/PageMoves.h"

using namespace eng;
using namespace PageMoves;
using P = SceneRead04;

namespace {

constexpr StoryPage::Params kPage{
    .number = 4,
    .music = "sfx/Shared/BS04",
    .delays = {3.7f, 4.4f, 6.2f, 6.5f},
    .lines{
        "Kerja keras Kura-Kura akhirnya membuahkan hasil.",
        "Pohon pisangnya tumbuh dengan subur dan berbuah lebat.",
        "Buah itu terlihat sungguh lezat. Kura-Kura memandangnya dengan mata berbinar.",
        "Sementara itu, Monyet merasa kesal karena pohon pisangnya tidak tumbuh seperti milik Kura-Kura.",
    },
    .previous = {Destination::Page3, StoryPage::Way::PageTurn},
    .next = {Destination::Page5, StoryPage::Way::PageTurn},
};

// The frame sheets: cells side by side in one row, the part showing the one at x 0.
constexpr const char* kShellSheet = "gfx/SceneRead04/KuraTempurung.png";
constexpr Rect kShell[] = {{0, 0, 100, 147}, {100, 0, 100, 147}, {200, 0, 100, 147}, {300, 0, 100, 147}};
constexpr const char* kSpiritSheet = "gfx/SceneRead04/MalaikatPicang.png";
constexpr Rect kSpirit[] = {{0, 0, 148, 106}, {148, 0, 148, 106}};

// The spirit's wings, `times` beats of 0.4 s, ending on the picture it rests on.
Animate* flight(unsigned times) {
    return Animate::create(animationFromPath(kSpiritSheet, {kSpirit[1], kSpirit[0]}, 0.2f, times));
}

// A fruit falls `drop` points in `seconds`, hits the ground and tips over.
FiniteTimeAction* fallAndTip(float seconds, float drop) {
    return Sequence::create({MoveBy::create(seconds, Vec2(0, -drop)),
                             together(MoveBy::create(0.2f, Vec2(0, -30)), RotateBy::create(0.2f, 50))});
}

}  // namespace

Scene* SceneRead04::scene() { return sceneWithScreen<SceneRead04>(); }

SceneRead04::SceneRead04() : StoryPage(kPage) {
    // Hit-test order. Overlaps: the turtle over his tree, the tree over the rabbit, the
    // rabbit over the squirrel. Orange 1's rectangle holds the Home button and orange 3's
    // the voice switch's upper place; the buttons take their taps first.
    addTapTarget({96, 118, 200, 350}, {&readyKuraKura}, [this] { playAnimKuraKura(); });
    addTapTarget({235, 465, 200, 300}, {&readyPisang}, [this] { playAnimPisang(); });
    addTapTarget({620, 118, 400, 300}, {&readyMonyet}, [this] { playAnimMonyet(); });
    addTapTarget({426, 359, 80, 250}, {&readyKelinci}, [this] { playAnimKelinci(); });
    addTapTarget({495, 325, 100, 150}, {&readyTupai}, [this] { playAnimTupai(); });
    addTapTarget({596, 420, 400, 150}, {&readyBuaya}, [this] { playAnimBuaya(); });
    addTapTarget({569, 631, 100, 100}, {&readyMangga1}, [this] { playAnimMangga1(); });
    addTapTarget({676, 656, 100, 100}, {&readyMangga2}, [this] { playAnimMangga2(); });
    addTapTarget({1, 666, 100, 100}, {&readyJeruk1}, [this] { playAnimJeruk1(); });
    addTapTarget({105, 667, 100, 100}, {&readyJeruk2}, [this] { playAnimJeruk2(); });
    addTapTarget({792, 665, 100, 100}, {&readyJeruk3}, [this] { playAnimJeruk3(); });
}

void SceneRead04::buildPicture() {
    static constexpr PagePart<P> kLayout[] = {
        {&P::background, "SceneRead04/Background.jpg", {512, 384}},
        {&P::jeruk1, "SceneRead04/BuahJeruk01.png", {36, 732}},
        {&P::jeruk2, "SceneRead04/BuahJeruk01.png", {166, 728}},
        {&P::jeruk3, "SceneRead04/BuahJeruk01.png", {824, 735}},
        {&P::buayaKayu1, "SceneRead04/BuayaKayu01.png", {688, 576}},
        {&P::buayaGergaji, "SceneRead04/BuayaGergaji.png", {667, 590}},
        {&P::buayaKayu2, "SceneRead04/BuayaKayu01.png", {662, 568}},
        {&P::buayaIngus, "SceneRead04/BuayaIngus.png", {586, 493}},
        {&P::mangga2, "SceneRead04/BuahMangga01.png", {719, 721}},
        {&P::mangga1, "SceneRead04/BuahMangga01.png", {630, 674}},
        {&P::kelinci, "SceneRead04/Kelinci.png", {475, 477}},
        {&P::pisangRumput, "SceneRead04/PisangRumput.png", {336, 270}},
        // The trunk sways about a point near its foot, the bunch swings from its top edge.
        {&P::pisangPohon, "SceneRead04/PisangPohon.png", {268, 504}, anchorMoved(0.8f, 0)},
        {&P::tupai, "SceneRead04/tupai.png", {537, 393}},
        {&P::pisangDaun, "SceneRead04/PisangDaun.png", {402, 713}},
        {&P::pisangGlow, "SceneRead04/PisangGlow.png", {330, 635}},
        {&P::pisangBuah, "SceneRead04/PisangBuah.png", {332, 640}, anchorMoved(0.4f, 1)},
        {&P::pisangGundukan, "SceneRead04/Pisanggundukan.png", {341, 187}},
        {&P::kuraBadan, "SceneRead04/KuraBadan.png", {201, 240}},
        {&P::kuraTempurung, kShellSheet, {156, 258}, {}, kShell[0]},
        {&P::kuraKaki, "SceneRead04/KuraKaki.png", {150, 230}, anchorAt(0, 1)},
        {&P::kuraLeher, "SceneRead04/KuraLeher.png", {210, 321}},
        {&P::kuraKepala, "SceneRead04/KuraKepala.png", {200, 331}, anchorAt(0.5f, 0)},
        {&P::malaikatPicang, kSpiritSheet, {695, 337}, {}, kSpirit[0]},
        {&P::monyetAlmarhumPicang, "SceneRead04/MonyetAlmarhumPicang.png", {742, 228}},
        {&P::monyetTangan, "SceneRead04/MonyetTangan.png", {886, 259}, anchorAt(1, 1)},
        {&P::monyetBadan, "SceneRead04/MonyetBadan.png", {912, 228}},
        {&P::monyetKepala, "SceneRead04/MonyetKepala.png", {862, 340}, anchorMoved(0.7f, 0.3f)},
        {&P::monyetTanahGundukan, "SceneRead04/MonyetTanahGundukan.png", {761, 179}},
        {&P::foreground, "SceneRead04/Foreground.png", {512, 127}},
    };
    addParts(kLayout);
}

// The glow shows only while the tree is tapped, the spirit only while the monkey is.
void SceneRead04::playOpeningExtras() {
    pisangGlow->setOpacity(0);
    malaikatPicang->setOpacity(0);
}

// Automatic reading: the targets in hit-test order, and round again.
void SceneRead04::playChainHead() { playAnimKuraKura(); }

// 3.4 s: the whole turtle hops twice in place, then his neck and head rock while his
// shell runs through its pictures twice.
void SceneRead04::playAnimKuraKura() {
    readyKuraKura = false;
    auto twoHops = [] { return Sequence::create({jumpInPlace(0.5f, 10), jumpInPlace(0.5f, 10)}); };
    kuraBadan->runAction(twoHops());
    kuraKaki->runAction(twoHops());
    kuraLeher->runAction(Sequence::create({twoHops(), turns(0.6f, {5, -5, 5, -5})}));
    kuraKepala->runAction(Sequence::create({twoHops(), turns(0.6f, {8, -8, 8, -8})}));
    Animation* shellTwice = animationFromPath(kShellSheet, {kShell[1], kShell[2], kShell[3], kShell[0]}, 0.3f, 2);
    kuraTempurung->runAction(Sequence::create(
        {call(&P::sKura), twoHops(), call(&P::sKura2), Animate::create(shellTwice), call(&P::bKuraKuraFinish)}));
}

// 3.3 s: the trunk sways while a leaf spins down and comes back, the glow flashes on,
// pulses three times around the bananas and fades, and the bunch swings.
void SceneRead04::playAnimPisang() {
    readyPisang = false;
    pisangPohon->runAction(Sequence::create(
        {call(&P::sPisangKura1), turns(0.4f, {-2, 2, -2}), call(&P::sPisangKura1), turns(0.4f, {2, -2, 2})}));
    pisangDaun->runAction(Sequence::create({call(&P::sPisangKura2),
                                            together(RotateBy::create(2.0f, 360), MoveBy::create(2.0f, Vec2(70, -480))),
                                            comeBack({402, 713}, 0.5f), call(&P::bPisangFinish)}));
    auto grow = [] { return together(MoveBy::create(0.4f, Vec2(-8, -4)), ScaleTo::create(0.4f, 1.3f)); };
    auto shrink = [] { return together(MoveBy::create(0.4f, Vec2(8, 4)), ScaleTo::create(0.4f, 1.0f)); };
    pisangGlow->runAction(
        Sequence::create({FadeIn::create(0), call(&P::sPisangKura3), grow(), shrink(), grow(), shrink(),
                          call(&P::sPisangKura3), grow(), shrink(), FadeOut::create(0.5f)}));
    auto swingOut = [] { return together(MoveBy::create(0.4f, Vec2(-8, -4)), RotateBy::create(0.3f, 1)); };
    auto swingBack = [] { return together(MoveBy::create(0.4f, Vec2(8, 4)), RotateBy::create(0.3f, -1)); };
    pisangBuah->runAction(
        Sequence::create({swingOut(), swingBack(), swingOut(), swingBack(), swingOut(), swingBack()}));
}

// 4.8 s: the monkey shakes his head and waves, then hangs his head a while; his dead tree
// trembles and is gone while its spirit rises, bobs and flies off, and the tree comes back.
void SceneRead04::playAnimMonyet() {
    readyMonyet = false;
    monyetKepala->runAction(
        Sequence::create({call(&P::sMonyet), turns(0.4f, {3, -3, 3, -3}), DelayTime::create(0.2f),
                          RotateBy::create(1.0f, 15), DelayTime::create(1.0f), RotateBy::create(1.0f, -15)}));
    monyetTangan->runAction(turns(0.4f, {-4, 4, -4, 4}));
    monyetAlmarhumPicang->runAction(
        Sequence::create({DelayTime::create(0.8f), call(&P::sPisangMonyet), turns(0.3f, {-5, 5, -5}),
                          together(RotateBy::create(0.3f, 5), FadeOut::create(0.3f)), DelayTime::create(2.3f),
                          FadeIn::create(0.5f), call(&P::bMonyetFinish)}));
    malaikatPicang->runAction(Sequence::create({
        DelayTime::create(1.8f),
        call(&P::sMalaikat),
        together(FadeIn::create(0.4f), flight(1)),
        together(MoveBy::create(0.8f, Vec2(0, 40)), flight(2)),
        together(MoveBy::create(0.8f, Vec2(0, -40)), flight(2)),
        together(MoveBy::create(0.4f, Vec2(0, 30)), flight(1)),
        together(MoveBy::create(0.4f, Vec2(0, 30)), FadeOut::create(0.4f)),
        Place::create({695, 337}),
    }));
}

// 1.7 s: the rabbit hops down to the left and creeps back.
void SceneRead04::playAnimKelinci() {
    readyKelinci = false;
    kelinci->runAction(
        Sequence::create({call(&P::sKelinci), JumpBy::create(0.5f, Vec2(-10, -5), 10, 1), DelayTime::create(0.5f),
                          MoveBy::create(0.7f, Vec2(10, 5)), call(&P::bKelinciFinish)}));
}

// 1.0 s: the squirrel wriggles.
void SceneRead04::playAnimTupai() {
    readyTupai = false;
    tupai->runAction(Sequence::create({call(&P::sTupai), turns(0.2f, {-2, 4, -4, 4, -2}), call(&P::bTupaiFinish)}));
}

// 2.9 s: the saw cuts down through the log, the two pieces tip apart with a crack, saw
// and pieces fade and come back whole, while the snot bubble swells and shrinks twice.
// The saw comes back 3 points below where it started and stays there.
void SceneRead04::playAnimBuaya() {
    readyBuaya = false;
    auto tipApart = [](float degrees) {
        return Sequence::create({RotateBy::create(0.2f, degrees), DelayTime::create(0.3f), FadeOut::create(0.4f),
                                 RotateBy::create(0, -degrees), FadeIn::create(0.4f)});
    };
    buayaKayu2->runAction(Sequence::create({DelayTime::create(1.6f), call(&P::sKayu), tipApart(-10)}));
    const Vec2 in(5, -2), out(-5, -2);
    buayaGergaji->runAction(Sequence::create(
        {call(&P::sGergaji), shifts(0.2f, {in, out, in, out, in, out, in, out}), comeBack({667, 587}, 0.5f)}));
    buayaKayu1->runAction(Sequence::create({DelayTime::create(1.6f), tipApart(10)}));
    buayaIngus->runAction(
        Sequence::create({call(&P::sBuaya), ScaleTo::create(0.7f, 1.2f), ScaleTo::create(0.7f, 1.0f), call(&P::sBuaya),
                          ScaleTo::create(0.7f, 1.2f), ScaleTo::create(0.8f, 1.0f), call(&P::bBuayaFinish)}));
}

// 2.8 s: mango 1 falls, tips over, fades, and hangs upright in the tree again.
void SceneRead04::playAnimMangga1() {
    readyMangga1 = false;
    mangga1->runAction(
        Sequence::create({call(&P::sMangga1), fallAndTip(1.4f, 260), call(&P::sMangga1_1),
                          comeBack({630, 674}, 0.4f, 0.4f, RotateBy::create(0, -50)), call(&P::bMangga1Finish)}));
}

// 3.2 s: mango 2 likewise from higher up; it turns back upright while unseen.
void SceneRead04::playAnimMangga2() {
    readyMangga2 = false;
    mangga2->runAction(
        Sequence::create({call(&P::sMangga2), fallAndTip(1.6f, 300), call(&P::sMangga2_2),
                          comeBack({719, 721}, 0.4f, 0.4f, RotateBy::create(0.2f, -50)), call(&P::bMangga2Finish)}));
}

// 2.4 s: orange 1 falls in silence, fades, and hangs in the tree again.
void SceneRead04::playAnimJeruk1() {
    readyJeruk1 = false;
    jeruk1->runAction(
        Sequence::create({MoveBy::create(1.2f, Vec2(0, -240)), comeBack({36, 732}, 0.4f), call(&P::bJeruk1Finish)}));
}

// 2.2 s: orange 2 likewise, with a sound as it drops and as it lands.
void SceneRead04::playAnimJeruk2() {
    readyJeruk2 = false;
    jeruk2->runAction(Sequence::create({call(&P::sJeruk1), MoveBy::create(1.0f, Vec2(0, -240)), call(&P::sJeruk1_1),
                                        comeBack({166, 728}, 0.4f), call(&P::bJeruk2Finish)}));
}

// 2.5 s: orange 3 likewise, from the top right.
void SceneRead04::playAnimJeruk3() {
    readyJeruk3 = false;
    jeruk3->runAction(Sequence::create({call(&P::sJeruk2), MoveBy::create(1.3f, Vec2(0, -340)), call(&P::sJeruk2_2),
                                        comeBack({824, 735}, 0.4f), call(&P::bJeruk3Finish)}));
}

void SceneRead04::bKuraKuraFinish() {
    readyKuraKura = true;
    handOn(&P::playAnimPisang);
}

void SceneRead04::bPisangFinish() {
    readyPisang = true;
    handOn(&P::playAnimMonyet);
}

void SceneRead04::bMonyetFinish() {
    readyMonyet = true;
    handOn(&P::playAnimKelinci);
}

void SceneRead04::bKelinciFinish() {
    readyKelinci = true;
    handOn(&P::playAnimTupai);
}

void SceneRead04::bTupaiFinish() {
    readyTupai = true;
    handOn(&P::playAnimBuaya);
}

void SceneRead04::bBuayaFinish() {
    readyBuaya = true;
    handOn(&P::playAnimMangga1);
}

void SceneRead04::bMangga1Finish() {
    readyMangga1 = true;
    handOn(&P::playAnimMangga2);
}

void SceneRead04::bMangga2Finish() {
    readyMangga2 = true;
    handOn(&P::playAnimJeruk1);
}

void SceneRead04::bJeruk1Finish() {
    readyJeruk1 = true;
    handOn(&P::playAnimJeruk2);
}

void SceneRead04::bJeruk2Finish() {
    readyJeruk2 = true;
    handOn(&P::playAnimJeruk3);
}

void SceneRead04::bJeruk3Finish() {
    readyJeruk3 = true;
    handOn(&P::playAnimKuraKura);
}

void SceneRead04::sKura() { playSound("sfx/Shared/04Kura"); }
void SceneRead04::sKura2() { playSound("sfx/Shared/04Kura2"); }
void SceneRead04::sPisangKura1() { playSound("sfx/Shared/04Pohon"); }
void SceneRead04::sPisangKura2() { playSound("sfx/Shared/04Daun"); }
void SceneRead04::sPisangKura3() { playSound("sfx/Shared/04Sinar"); }
void SceneRead04::sMonyet() { playSound("sfx/Shared/04Monyet"); }
void SceneRead04::sPisangMonyet() { playSound("sfx/Shared/04PisangMonyet"); }
void SceneRead04::sMalaikat() { playSound("sfx/Shared/04Terbang"); }
void SceneRead04::sKelinci() { playSound("sfx/Shared/03Tupai"); }
void SceneRead04::sTupai() { playSound("sfx/Shared/04Tupai"); }
void SceneRead04::sGergaji() { playSound("sfx/Shared/04Gergaji"); }
void SceneRead04::sBuaya() { playSound("sfx/Shared/04Buaya"); }
void SceneRead04::sKayu() { playSound("sfx/Shared/04Kayu"); }
void SceneRead04::sMangga1() { playSound("sfx/Shared/02Jatuh3"); }
void SceneRead04::sMangga1_1() { playSound("sfx/Shared/02Turun"); }
void SceneRead04::sMangga2() { playSound("sfx/Shared/02Jatuh1"); }
void SceneRead04::sMangga2_2() { playSound("sfx/Shared/02Batu2"); }
void SceneRead04::sJeruk1() { playSound("sfx/Shared/01Apel1"); }
void SceneRead04::sJeruk1_1() { playSound("sfx/Shared/02Turun"); }
void SceneRead04::sJeruk2() { playSound("sfx/Shared/02Jatuh2"); }
void SceneRead04::sJeruk2_2() { playSound("sfx/Shared/02Batu2"); }
