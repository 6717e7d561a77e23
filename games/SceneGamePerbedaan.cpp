/*
 * Runs a find-the-difference game: five picture pairs in random order, five spots each, against a
 * 90-second countdown. playOpening shuffles and starts the clock, startGame shows a pair, and
 * onTouchBegan scores taps until the fifth find, which chains endGame and startGame. isFreeze
 * shuts out taps while pairs change. The end comes from startGame after the last pair or from
 * updateTimer at zero; both ask takeTimeUp before leaving through afterClosing.
 */
#include "games/SceneGamePerbedaan.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/ParticlePresets.h"
#include "engine/nodes/Sprite.h"
#include "services/LumoAudio.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "services/screen/Steps.h"

// Each difference on the left picture and on the right one, 490 points further right
// give or take a few.
const std::array<std::array<SceneGamePerbedaan::SpotPair, SceneGamePerbedaan::kSpotCount>,
                 SceneGamePerbedaan::kPairCount>
    SceneGamePerbedaan::kSpots{{
        {{{{43, 165, 100, 100}, {522, 157, 100, 100}},
          {{359, 504, 100, 100}, {847, 510, 100, 100}},
          {{116, 508, 100, 100}, {610, 511, 100, 100}},
          {{68, 407, 100, 100}, {555, 413, 100, 100}},
          {{221, 330, 100, 100}, {691, 331, 100, 100}}}},
        {{{{57, 214, 100, 100}, {557, 200, 100, 100}},
          {{387, 282, 70, 100}, {875, 288, 70, 100}},
          {{308, 437, 80, 100}, {765, 446, 80, 100}},
          {{65, 368, 100, 80}, {552, 382, 100, 80}},
          {{68, 483, 100, 100}, {552, 480, 100, 100}}}},
        {{{{388, 228, 70, 70}, {875, 216, 70, 70}},
          {{337, 322, 70, 70}, {828, 318, 70, 70}},
          {{98, 398, 70, 70}, {591, 388, 70, 70}},
          {{360, 454, 100, 100}, {843, 454, 100, 100}},
          {{69, 491, 100, 100}, {554, 479, 100, 100}}}},
        {{{{67, 443, 100, 100}, {559, 438, 100, 100}},
          {{65, 339, 100, 70}, {556, 363, 100, 70}},
          {{176, 460, 100, 100}, {676, 479, 100, 100}},
          {{377, 401, 100, 100}, {869, 422, 100, 100}},
          {{104, 268, 100, 70}, {598, 287, 100, 70}}}},
        {{{{318, 326, 80, 80}, {816, 316, 80, 80}},
          {{280, 407, 200, 80}, {765, 401, 200, 80}},
          {{132, 350, 100, 100}, {602, 355, 100, 100}},
          {{68, 547, 60, 60}, {555, 548, 60, 60}},
          {{401, 526, 60, 60}, {891, 534, 60, 60}}}},
    }};

namespace {

constexpr int kSeconds = 90;
constexpr float kOpeningTime = 2;
constexpr int kFindPoints = 10;
constexpr int kMissPoints = 2;

// One name ties schedule, unschedule and the closing step together; under another name a stop
// would miss the running countdown.
constexpr const char* kCountdown = "updateTimer";

unsigned secondsSinceEpoch() { return static_cast<unsigned>(std::time(nullptr)); }

eng::FiniteTimeAction* popIn() { return eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1)); }
eng::FiniteTimeAction* popOut() { return eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0)); }

}  // namespace

// Its layer carries no tag.
eng::Scene* SceneGamePerbedaan::scene() {
    eng::Scene* scene = eng::Scene::create();
    if (auto* game = eng::make<SceneGamePerbedaan>()) scene->addChild(game);
    return scene;
}

// On leaving the music goes first, and the countdown stops with the rest.
SceneGamePerbedaan::SceneGamePerbedaan()
    : GameScreen({.screenName = "SceneGamePerbedaan",
                  .number = 3,
                  .seconds = kSeconds,
                  .ladder = kStarLadder,
                  .toResult = Passage::tiles(Passage::Tiles::TowardTopRight, 1),
                  .tickSound = "sfx/timertick",
                  .tickingFrom = 8,
                  .closing = {kStopMusic, kStopEffects, kStopActions, stopTimer(kCountdown)}}) {}

// In drawing order: the stars over the pictures, the help over both.
void SceneGamePerbedaan::addPictures() {
    addPicture(this, "BackgroundNotif.jpg", {512, 384});
    eng::Sprite* timerPanel = addPicture(this, "PanelTimer.png", {520, 712});
    eng::Sprite* scorePanel = addPicture(this, "PanelScore.png", {854, 712});
    addTimerLabel(timerPanel);
    addScoreLabel(scorePanel);
    // File names count from 1 and the arrays from 0: n = 0 loads Gambar1A.jpg and Gambar1B.jpg.
    // Scale 0 keeps a pair unseen until startGame pops it in.
    for (int n = 0; n < kPairCount; ++n) {
        const std::string name = "SceneGamePerbedaan/Gambar" + std::to_string(n + 1);
        leftPictures[n] = addPicture(this, name + "A.jpg", kLeftAt);
        rightPictures[n] = addPicture(this, name + "B.jpg", kRightAt);
        leftPictures[n]->setScale(0);
        rightPictures[n]->setScale(0);
    }
    helpPicture = addPicture(this, "SceneGamePerbedaan/Help.png", {512, 384});
    helpPicture->setScale(0);
    for (eng::Sprite*& star : stars) star = addPicture(this, "ResultsBintangGold.png", {});
}

void SceneGamePerbedaan::playOpening() {
    if (LumoAudio::isMusicEnabled()) LumoAudio::playBackgroundMusic("sfx/theme_play", true);
    playSound("sfx/general_dapatkah_kamu_mencari_lima_perbedaan");
    // Taps are ignored until the first help picture is gone: 2 s of opening plus 1.5 s of help, so
    // about 3.5 of the 90 seconds pass before one can count.
    isFreeze = true;
    pictureOrder = {1, 2, 3, 4, 5};
    pictureCount = 0;
    randomize(pictureOrder.data(), kPairCount);
    for (eng::Sprite* star : stars) {
        star->setOpacity(0);
        star->setScale(0.5f);
    }
    runAction(afterDelay(kOpeningTime, [this] { startGame(); }));
    // The countdown runs through the help pictures and the changes of pair.
    schedule([this](float dt) { updateTimer(dt); }, 1.0f, kCountdown);
}

void SceneGamePerbedaan::swap(int& a, int& b) { std::swap(a, b); }

// Can be pointed at another function: one that returns a fixed number makes the shuffle
// repeatable.
unsigned (*SceneGamePerbedaan::shuffleClock)() = secondsSinceEpoch;

// Every order of the pairs can come, a pair may keep its place.
void SceneGamePerbedaan::randomize(int* array, int n) {
    std::srand(shuffleClock());
    // Fisher-Yates from the back: slot i - 1 swaps with a random slot from 0 to i - 1 and is then
    // settled. With {1, 2, 3, 4, 5} and a first rand() % 5 of 1, the result is {1, 5, 3, 4, 2}.
    for (int i = n; i >= 2; --i) swap(array[i - 1], array[std::rand() % i]);
}

// The next pair: the help pops up and away while the pair pops in; taps count 1.5 s on.
// After the fifth pair the result goes over a second later.
void SceneGamePerbedaan::startGame() {
    // played is the index of the pair to show, pictureCount the number shown so far. On the sixth
    // call played is 5, past the end of pictureOrder, so the return must come before the lookup.
    const int played = pictureCount++;
    if (played == kPairCount) {
        isFreeze = true;
        pictureCount = kPairCount;
        if (takeTimeUp()) runAction(afterDelay(1.0f, [this] { afterClosing(); }));
        return;
    }
    currentPicture = pictureOrder[played];
    spotFound.fill(false);
    helpPicture->setScale(0);
    helpPicture->setVisible(true);
    // The help is full size at 0.5 s, starts to shrink at 1.0 s and is gone at 1.5 s. The pair
    // waits 1.0 s, so it reaches full size just as unfreeze lets taps in.
    helpPicture->runAction(eng::Sequence::create(
        {popIn(), eng::DelayTime::create(0.5f), popOut(), eng::CallFunc::create([this] { unfreeze(); })}));
    for (eng::Sprite* picture : {leftPictures[currentPicture - 1], rightPictures[currentPicture - 1]})
        picture->runAction(eng::Sequence::create({eng::DelayTime::create(1.0f), popIn()}));
}

void SceneGamePerbedaan::unfreeze() { isFreeze = false; }

// A difference counts on either picture, the lowest spot not yet found first; a tap on
// one already found is a miss.
bool SceneGamePerbedaan::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (isFreeze) return true;
    const eng::Vec2 at = touch->getLocation();
    const auto& spots = kSpots[currentPicture - 1];
    int found = -1;
    // Rectangles can overlap: in pair 1 the point (630, 512) lies in the right-hand boxes of spots
    // 2 and 3. The first tap there finds spot 2, a second one spot 3.
    for (int s = 0; s < kSpotCount && found < 0; ++s)
        if (!spotFound[s] && (spots[s].rectA.containsPoint(at) || spots[s].rectB.containsPoint(at))) found = s;
    if (found < 0) {
        sSalah();
        return true;
    }
    spotFound[found] = true;
    sBenar();
    addParticle(at);
    stars[found]->setPosition(at);
    stars[found]->runAction(eng::FadeIn::create(0.5f));
    // Freezing at once matters: with no spot left to find, a further tap would cost points.
    // endGame runs at 1.0 s and needs the old currentPicture; startGame changes it at 1.5 s, when
    // the half-second pop-out is over.
    if (std::all_of(spotFound.begin(), spotFound.end(), [](bool f) { return f; })) {
        isFreeze = true;
        runAction(
            eng::Sequence::create({eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { endGame(); }),
                                   eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { startGame(); })}));
    }
    return true;
}

void SceneGamePerbedaan::sBenar() {
    playSound("sfx/star");
    skor += kFindPoints;
    showScore();
}

void SceneGamePerbedaan::sSalah() {
    playSound("sfx/wrong");
    // The score stops at zero: after a single find, five misses take 10 down to 0 and a sixth
    // leaves it there.
    skor = std::max(0, skor - kMissPoints);
    showScore();
}

// A second of crystal sparkles that goes by itself.
void SceneGamePerbedaan::addParticle(const eng::Vec2& point) {
    eng::ParticleFlower* sparkles = eng::ParticleFlower::create();
    sparkles->setDuration(1.0f);
    sparkles->setSpeed(150);
    sparkles->setLife(1.0f);
    sparkles->setTexture(textureFromPath("gfx/SceneGamePerbedaan/crystal.png"));
    sparkles->setPosition(point);
    sparkles->setAutoRemoveOnFinish(true);
    addChild(sparkles, 1);
}

void SceneGamePerbedaan::endGame() {
    for (eng::Sprite* picture : {leftPictures[currentPicture - 1], rightPictures[currentPicture - 1]})
        picture->runAction(popOut());
    // The stars only fade, since the same five serve the next pair; onTouchBegan moves each one
    // and fades it in again.
    for (eng::Sprite* star : stars) star->runAction(eng::FadeOut::create(0.5f));
}

void SceneGamePerbedaan::updateTimer(float) {
    countSecond();
    if (waktu > 0) return;
    unschedule(kCountdown);
    if (takeTimeUp()) afterClosing();
}
