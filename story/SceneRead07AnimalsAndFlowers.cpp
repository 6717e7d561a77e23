// Page 7's animals and flowers: the angry turtle with his smoke, the sporty and the girl
// turtles, the crocodile behind the leaves, the rabbit and the squirrel, the hen, and the
// eight flowers that play the scale. Each ends where it began, so it can play again at once.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/Pictures.h"
#include "story/PageMoves.h"
#include "story/SceneRead07.h"

using namespace eng;
using PageMoves::jumpInPlace;
using P = SceneRead07;

namespace {

// A puff of smoke drifts by `delta` as it shows (or, last, fades away).
FiniteTimeAction* puff(const Vec2& delta, bool fadeAway = false) {
    FiniteTimeAction* fade = fadeAway ? static_cast<FiniteTimeAction*>(FadeOut::create(0.6f)) : FadeIn::create(0.6f);
    return Spawn::create({fade, MoveBy::create(0.6f, delta)});
}

}  // namespace

// 2.4 s: the turtle fumes; two puffs of smoke show, wobble and vanish while his head
// shakes and changes its look.
void SceneRead07::playAnimKuraKura() {
    readyKuraKura = false;
    kuraBiasaAsap1->runAction(Sequence::create(
        {call(&P::sAsap), puff({-10, 10}), puff({10, -10}), call(&P::sAsap), puff({-10, 10}), puff({10, -10}, true)}));
    kuraBiasaAsap2->runAction(
        Sequence::create({puff({10, 10}), puff({-10, -10}), puff({10, 10}), puff({-10, -10}, true)}));
    // Right cell, then back to the left one, 0.3 s each, with every shake.
    Animation* look = animationFromPath(kTurtleHeadSheet, {kTurtleHeadRight, kTurtleHeadLeft}, 0.3f);
    auto shake = [look](float seconds, const Vec2& delta) {
        return Spawn::create({MoveBy::create(seconds, delta), Animate::create(look)});
    };
    kuraBiasaKepala->runAction(Sequence::create({
        call(&P::sKura1),
        shake(0.6f, {-5, -10}),
        shake(0.6f, {5, 10}),
        call(&P::sKura1),
        shake(0.5f, {-5, -10}),  // the look sets this step's length, 0.6 s
        shake(0.6f, {5, 10}),
        call(&P::bKuraKuraFinish),
    }));
}

// 1.6 s: the sporty turtle's head shakes while his angry vein swells twice.
void SceneRead07::playAnimKuraTopi() {
    readyKuraTopi = false;
    auto shake = [] { return Sequence::create({MoveBy::create(0.4f, Vec2(4, 0)), MoveBy::create(0.4f, Vec2(-4, 0))}); };
    kuraSportyKepala->runAction(Sequence::create({call(&P::sKura2), shake(), shake(), call(&P::bKuraTopiFinish)}));
    auto swell = [](float scale, float dx) {
        return Spawn::create({ScaleTo::create(0.4f, scale), MoveBy::create(0.4f, Vec2(dx, 0))});
    };
    kuraSportyUratnadi->runAction(Sequence::create({swell(1.5f, 4), swell(1.0f, -4), swell(1.5f, 4), swell(1.0f, -4)}));
}

// 1.2 s: the girl turtle shakes her head.
void SceneRead07::playAnimKuraCewek() {
    readyKuraCewek = false;
    auto tilt = [](float degrees, float dx) {
        return Spawn::create({RotateBy::create(0.3f, degrees), MoveBy::create(0.3f, Vec2(dx, 0))});
    };
    kuraGirlyKepala->runAction(Sequence::create(
        {call(&P::sKura3), tilt(-5, -3), tilt(5, 3), tilt(-5, -3), tilt(5, 3), call(&P::bKuraCewekFinish)}));
}

// 2.1 s: the crocodile's hands part the leaves (turning about their bottom centre) and
// his head peeps up.
void SceneRead07::playAnimBuaya() {
    readyBuaya = false;
    buayaKepala->runAction(
        Sequence::create({DelayTime::create(0.9f), call(&P::sBuaya), MoveBy::create(0.4f, Vec2(0, 10)),
                          DelayTime::create(0.4f), MoveBy::create(0.4f, Vec2(0, -10)), call(&P::bBuayaFinish)}));
    auto part = [](float open, float across, float settle) {
        return Sequence::create({RotateBy::create(0.5f, open), DelayTime::create(0.4f), RotateBy::create(0.5f, across),
                                 DelayTime::create(0.2f), RotateBy::create(0.5f, settle)});
    };
    buayaTanganKiri->runAction(Sequence::create({call(&P::sSemak), part(-20, 33, -13)}));
    buayaTanganKanan->runAction(part(20, -33, 13));
}

// 1.3 s: the squirrel jumps to the left and walks back; the rabbit hops in place.
void SceneRead07::playAnimKelinciTupai() {
    readyKelinciTupai = false;
    tupai->runAction(Sequence::create({call(&P::sTupai), JumpBy::create(0.5f, Vec2(-10, 0), 10, 1),
                                       DelayTime::create(0.3f), MoveBy::create(0.5f, Vec2(10, 0))}));
    kelinci->runAction(Sequence::create(
        {DelayTime::create(0.8f), call(&P::sKelinci), jumpInPlace(0.5f, 10), call(&P::bKelinciTupaiFinish)}));
}

// 2.1 s: the hen hops in her nest and clucks, right cell then left, 0.8 s each.
void SceneRead07::playAnimAyam() {
    readyAyam = false;
    Animation* cluck = animationFromPath(kHenSheet, {kHenRight, kHenLeft}, 0.8f);
    ayam->runAction(Sequence::create(
        {call(&P::sAyam1), jumpInPlace(0.5f, 10), call(&P::sAyam2), Animate::create(cluck), call(&P::bAyamFinish)}));
}

// 1.0 s: the flower plays its note, hops and turns once about its pivot, and lands where
// it started.
void SceneRead07::hopAndSpin(Sprite* flower, bool& ready, void (P::*note)(), void (P::*finish)()) {
    ready = false;
    flower->runAction(Sequence::create(
        {call(note), Spawn::create({jumpInPlace(1.0f, 40), RotateBy::create(1.0f, 360)}), call(finish)}));
}

void SceneRead07::playAnimBunga1() { hopAndSpin(bunga1, readyBunga1, &P::s1, &P::bBunga1Finish); }
void SceneRead07::playAnimBunga2() { hopAndSpin(bunga2, readyBunga2, &P::s2, &P::bBunga2Finish); }
void SceneRead07::playAnimBunga3() { hopAndSpin(bunga3, readyBunga3, &P::s3, &P::bBunga3Finish); }
void SceneRead07::playAnimBunga4() { hopAndSpin(bunga4, readyBunga4, &P::s4, &P::bBunga4Finish); }
void SceneRead07::playAnimBunga5() { hopAndSpin(bunga5, readyBunga5, &P::s5, &P::bBunga5Finish); }
void SceneRead07::playAnimbunga6() { hopAndSpin(bunga6, readyBunga6, &P::s6, &P::bbunga6Finish); }
void SceneRead07::playAnimbunga7() { hopAndSpin(bunga7, readyBunga7, &P::s7, &P::bbunga7Finish); }
void SceneRead07::playAnimBunga8() { hopAndSpin(bunga8, readyBunga8, &P::s8, &P::bBunga8Finish); }

// The chain: turtle, sporty turtle, girl turtle, crocodile, rabbit and squirrel, hen,
// flowers 1 to 8, then the monkey's first stage again.
void SceneRead07::bKuraKuraFinish() {
    readyKuraKura = true;
    handOn(&P::playAnimKuraTopi);
}

void SceneRead07::bKuraTopiFinish() {
    readyKuraTopi = true;
    handOn(&P::playAnimKuraCewek);
}

void SceneRead07::bKuraCewekFinish() {
    readyKuraCewek = true;
    handOn(&P::playAnimBuaya);
}

void SceneRead07::bBuayaFinish() {
    readyBuaya = true;
    handOn(&P::playAnimKelinciTupai);
}

void SceneRead07::bKelinciTupaiFinish() {
    readyKelinciTupai = true;
    handOn(&P::playAnimAyam);
}

void SceneRead07::bAyamFinish() {
    readyAyam = true;
    handOn(&P::playAnimBunga1);
}

void SceneRead07::bBunga1Finish() {
    readyBunga1 = true;
    handOn(&P::playAnimBunga2);
}

void SceneRead07::bBunga2Finish() {
    readyBunga2 = true;
    handOn(&P::playAnimBunga3);
}

void SceneRead07::bBunga3Finish() {
    readyBunga3 = true;
    handOn(&P::playAnimBunga4);
}

void SceneRead07::bBunga4Finish() {
    readyBunga4 = true;
    handOn(&P::playAnimBunga5);
}

void SceneRead07::bBunga5Finish() {
    readyBunga5 = true;
    handOn(&P::playAnimbunga6);
}

void SceneRead07::bbunga6Finish() {
    readyBunga6 = true;
    handOn(&P::playAnimbunga7);
}

void SceneRead07::bbunga7Finish() {
    readyBunga7 = true;
    handOn(&P::playAnimBunga8);
}

void SceneRead07::bBunga8Finish() {
    readyBunga8 = true;
    handOn(&P::playAnimKulitPisang1);
}

void SceneRead07::sAsap() { playSound("sfx/Shared/07Asap"); }
void SceneRead07::sKura1() { playSound("sfx/Shared/07Kura1"); }
void SceneRead07::sKura2() { playSound("sfx/Shared/07Kura2"); }
void SceneRead07::sKura3() { playSound("sfx/Shared/07Kura3"); }
void SceneRead07::sSemak() { playSound("sfx/Shared/04Pohon"); }
void SceneRead07::sBuaya() { playSound("sfx/Shared/07Buaya"); }
void SceneRead07::sTupai() { playSound("sfx/Shared/03Rakun"); }
void SceneRead07::sKelinci() { playSound("sfx/Shared/03Tupai"); }
void SceneRead07::sAyam1() { playSound("sfx/Shared/02Batu1"); }
void SceneRead07::sAyam2() { playSound("sfx/Shared/07Ayam"); }

// The scale, do to the upper do.
void SceneRead07::s1() { playSound("sfx/Shared/07Bunga01Do"); }
void SceneRead07::s2() { playSound("sfx/Shared/07Bunga02Re"); }
void SceneRead07::s3() { playSound("sfx/Shared/07Bunga03Mi"); }
void SceneRead07::s4() { playSound("sfx/Shared/07Bunga04Fa"); }
void SceneRead07::s5() { playSound("sfx/Shared/07Bunga05Sol"); }
void SceneRead07::s6() { playSound("sfx/Shared/07Bunga06La"); }
void SceneRead07::s7() { playSound("sfx/Shared/07Bunga07Si"); }
void SceneRead07::s8() { playSound("sfx/Shared/07Bunga08Doo"); }
