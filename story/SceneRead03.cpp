#include "story/SceneRead03.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "story/PageMoves.h"

using namespace eng;
using namespace PageMoves;
using P = SceneRead03;

namespace {

constexpr StoryPage::Params kPage{
    .number = 3,
    .music = "sfx/Shared/BS3",
    .delays = {3.8f, 6.2f, 3.7f, 4.4f},
    .lines{
        "Kura-Kura dan Monyet telah selesai menanam pohon pisang.",
        "Hasil kerja Kura-Kura begitu rapi dan bersih, lalu ia merawat pohon pisangnya dengan rajin.",
        "Sedangkan hasil kerja Monyet begitu berantakan.",
        "Ia bahkan tidak mau repot-repot menyiram pohon pisang miliknya.",
    },
    .previous = {Destination::Page2, StoryPage::Way::PageTurn},
    .next = {Destination::Page4, StoryPage::Way::PageTurn},
};

// The frame sheets. Cells are measured from the sheet's top left; each part shows its
// sheet's cell at (0, 0) until it first moves.
constexpr const char* kTurtleTreeSheet = "gfx/SceneRead03/KuraPisang.png";  // 2 x 2 cells
constexpr Rect kTurtleTree[] = {{0, 0, 280, 415}, {280, 0, 280, 415}, {0, 415, 280, 415}, {280, 415, 280, 415}};
constexpr const char* kMonkeyHeadSheet = "gfx/SceneRead03/MonyetKepalaAlternatif2frame.png";
constexpr Rect kMonkeyHead[] = {{0, 0, 189, 145}, {189, 0, 189, 145}};
constexpr const char* kMonkeyTreeSheet = "gfx/SceneRead03/MonyetPisang.png";
constexpr Rect kMonkeyTree[] = {{0, 0, 179, 156}, {179, 0, 179, 156}};

// The monkey's head shows its second face for one frame and its first again.
Animate* pullFace(float perFrame) {
    return Animate::create(animationFromPath(kMonkeyHeadSheet, {kMonkeyHead[1], kMonkeyHead[0]}, perFrame));
}

}  // namespace

Scene* SceneRead03::scene() { return sceneWithScreen<SceneRead03>(); }

SceneRead03::SceneRead03() : StoryPage(kPage) {
    // Hit-test order. The monkey's rectangle overlaps his tree's in a thin strip.
    addTapTarget({720, 419, 200, 150}, {&readyMonyet}, [this] { playAnimMonyet(); });
    addTapTarget({663, 274, 150, 150}, {&readyPisangMonyet}, [this] { playAnimPisangMonyet(); });
    addTapTarget({238, 117, 350, 400}, {&readyKuraKura}, [this] { playAnimKuraKura(); });
    addTapTarget({75, 79, 150, 200}, {&readyPisangKura}, [this] { playAnimPisangKura(); });
    addTapTarget({7, 563, 120, 150}, {&readyBurung}, [this] { playAnimBurung(); });
    addTapTarget({85, 371, 100, 150}, {&readyTupai}, [this] { playAnimTupai(); });
    addTapTarget({461, 522, 130, 150}, {&readyRakun}, [this] { playAnimRakun(); });
    addTapTarget({777, 671, 100, 100}, {&readyMonyet}, [this] { playAnimRambutan(); });
}

void SceneRead03::buildPicture() {
    static constexpr PagePart<P> kLayout[] = {
        {&P::background01, "SceneRead03/Background01.jpg", {512, 384}},
        {&P::background03, "SceneRead03/Background03.png", {772, 529}},
        {&P::rakun, "SceneRead03/Rakun.png", {519, 595}},
        {&P::tupai, "SceneRead03/Tupai.png", {132, 441}},
        {&P::background04, "SceneRead03/Background04.png", {78, 481}},
        {&P::burung, "SceneRead03/Burung.png", {62, 636}},
        {&P::kuraTangan, "SceneRead03/KuraTangan.png", {465, 323}, anchorAt(1, 1)},
        {&P::kuraBadan, "SceneRead03/KuraBadan.png", {526, 249}},
        {&P::kuraLeher, "SceneRead03/KuraLeher.png", {462, 360}},
        {&P::kuraKepala, "SceneRead03/KuraKepala.png", {498, 339}, anchorAt(1, 0)},
        {&P::kuraPisang, kTurtleTreeSheet, {131, 278}, {}, kTurtleTree[0]},
        {&P::tembor, "SceneRead03/Tembor.png", {372, 296}, anchorAt(1, 1)},
        {&P::monyetBadan, "SceneRead03/MonyetBadan.png", {829, 429}},
        {&P::monyetKepala, kMonkeyHeadSheet, {826, 515}, {}, kMonkeyHead[0]},
        {&P::monyetTangan, "SceneRead03/MonyetTangan.png", {808, 448}},
        {&P::monyetPisang, kMonkeyTreeSheet, {727, 357}, {}, kMonkeyTree[0]},
        {&P::rambutan, "SceneRead03/Rambutan.png", {820, 730}},
        {&P::rumputIlalang, "SceneRead03/RumputIlalang.png", {947, 361}},
    };
    addParts(kLayout);
}

// Automatic reading: the targets in hit-test order. The rambutan ends in the monkey's
// finish, which goes on to the monkey's tree: the monkey himself plays only once.
void SceneRead03::playChainHead() { playAnimMonyet(); }

// 2.0 s: the monkey pulls a face twice, with his sound before each.
void SceneRead03::playAnimMonyet() {
    readyMonyet = false;
    monyetKepala->runAction(Sequence::create(
        {call(&P::sMonyet), pullFace(0.5f), call(&P::sMonyet), pullFace(0.5f), call(&P::bMonyetFinish)}));
}

// 3.0 s: the monkey's scruffy tree trembles and flickers between its two pictures.
void SceneRead03::playAnimPisangMonyet() {
    readyPisangMonyet = false;
    const Vec2 left(-1, 0), right(1, 0);
    monyetPisang->runAction(Sequence::create({
        call(&P::sPisangMonyet),
        shifts(0.3f, {left, right, left}),
        call(&P::sPisangMonyet),
        shifts(0.3f, {right, left, right, left}),
        call(&P::sPisangMonyet),
        shifts(0.3f, {right, left, right}),
        call(&P::bPisangMonyetFinish),
    }));
    monyetPisang->runAction(
        Animate::create(animationFromPath(kMonkeyTreeSheet, {kMonkeyTree[1], kMonkeyTree[0]}, 0.5f, 3)));
}

// 2.0 s: the turtle nods while its arm and the watering can tip forward, hold for a
// second with the sound of water, and come back.
void SceneRead03::playAnimKuraKura() {
    readyKuraKura = false;
    kuraKepala->runAction(Sequence::create({turns(0.5f, {-5, 5, -5, 5}), call(&P::bKuraKuraFinish)}));
    kuraTangan->runAction(Sequence::create({call(&P::sKura), call(&P::sAir), RotateBy::create(0.5f, 7),
                                            DelayTime::create(1.0f), RotateBy::create(0.5f, -7)}));
    tembor->runAction(Sequence::create({together(RotateBy::create(0.5f, -8), MoveBy::create(0.5f, Vec2(4, 10))),
                                        DelayTime::create(1.0f),
                                        together(RotateBy::create(0.5f, 8), MoveBy::create(0.5f, Vec2(-4, -10)))}));
}

// 3.0 s: the turtle's tree grows through three pictures, and keeps the last one shown.
void SceneRead03::playAnimPisangKura() {
    readyPisangKura = false;
    auto rustle = [this] { return Sequence::create({call(&P::sPisangKura), DelayTime::create(1.0f)}); };
    kuraPisang->runAction(Sequence::create({rustle(), rustle(), rustle(), call(&P::bPisangKuraFinish)}));
    kuraPisang->runAction(
        Animate::create(animationFromPath(kTurtleTreeSheet, {kTurtleTree[1], kTurtleTree[2], kTurtleTree[3]}, 0.8f)));
}

// 1.9 s: the bird hops down, waits, and hops back.
void SceneRead03::playAnimBurung() {
    readyBurung = false;
    burung->runAction(
        Sequence::create({call(&P::sBeo), JumpBy::create(0.6f, Vec2(10, -10), 10, 1), DelayTime::create(0.5f),
                          JumpBy::create(0.8f, Vec2(-10, 10), 10, 1), call(&P::bBurungFinish)}));
}

// 1.9 s: the squirrel hops to the right and creeps back.
void SceneRead03::playAnimTupai() {
    readyTupai = false;
    tupai->runAction(
        Sequence::create({call(&P::sTupai), JumpBy::create(0.6f, Vec2(10, 0), 10, 1), DelayTime::create(0.5f),
                          MoveBy::create(0.8f, Vec2(-10, 0)), call(&P::bTupaiFinish)}));
}

// 1.8 s: the raccoon bobs three times, rocking.
void SceneRead03::playAnimRakun() {
    readyRakun = false;
    auto bob = [](float degrees) { return together(jumpInPlace(0.6f, 8), RotateBy::create(0.6f, degrees)); };
    rakun->runAction(Sequence::create({call(&P::sRakun), bob(3), bob(-6), bob(3), call(&P::bRakunFinish)}));
}

// 2.9 s: the rambutan drops onto the monkey's head, bounces off to the lower left turning
// a quarter turn, fades, and hangs upright on its branch again; meanwhile the monkey pulls
// a face twice.
void SceneRead03::playAnimRambutan() {
    readyMonyet = false;
    rambutan->runAction(Sequence::create({
        call(&P::sRambutan),
        MoveBy::create(0.6f, Vec2(0, -140)),
        call(&P::sTurun),
        together(JumpBy::create(1.0f, Vec2(-120, -170), 50, 1), RotateBy::create(1.0f, -90)),
        call(&P::sTurun),
        comeBack({820, 730}, 0.5f, 0.4f, RotateBy::create(0, 90)),
        call(&P::bMonyetFinish),
    }));
    monyetKepala->runAction(Sequence::create(
        {DelayTime::create(0.6f), call(&P::sMonyet), pullFace(0.4f), call(&P::sMonyet), pullFace(0.4f)}));
}

void SceneRead03::bMonyetFinish() {
    readyMonyet = true;
    handOn(&P::playAnimPisangMonyet);
}

void SceneRead03::bPisangMonyetFinish() {
    readyPisangMonyet = true;
    handOn(&P::playAnimKuraKura);
}

void SceneRead03::bKuraKuraFinish() {
    readyKuraKura = true;
    handOn(&P::playAnimPisangKura);
}

void SceneRead03::bPisangKuraFinish() {
    readyPisangKura = true;
    handOn(&P::playAnimBurung);
}

void SceneRead03::bBurungFinish() {
    readyBurung = true;
    handOn(&P::playAnimTupai);
}

void SceneRead03::bTupaiFinish() {
    readyTupai = true;
    handOn(&P::playAnimRakun);
}

void SceneRead03::bRakunFinish() {
    readyRakun = true;
    handOn(&P::playAnimRambutan);
}

void SceneRead03::sMonyet() { playSound("sfx/Shared/03Monyet"); }
void SceneRead03::sPisangMonyet() { playSound("sfx/Shared/03PisangMonyet"); }
void SceneRead03::sKura() { playSound("sfx/Shared/02Kura1"); }
void SceneRead03::sAir() { playSound("sfx/Shared/03Air"); }
void SceneRead03::sPisangKura() { playSound("sfx/Shared/03PisangKura"); }
void SceneRead03::sBeo() { playSound("sfx/Shared/03Beo"); }
void SceneRead03::sTupai() { playSound("sfx/Shared/03Tupai"); }
void SceneRead03::sRakun() { playSound("sfx/Shared/03Rakun"); }
void SceneRead03::sRambutan() { playSound("sfx/Shared/02Jatuh3"); }
void SceneRead03::sTurun() { playSound("sfx/Shared/02Batu2"); }
