#include "games/SceneGameTapTap.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "services/LumoAudio.h"
#include "services/screen/HitTest.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "services/screen/Steps.h"

// Where a character rests behind each bush, 5 points below it.
const std::array<eng::Vec2, SceneGameTapTap::kHoleCount> SceneGameTapTap::kHoles{{
    {170, 585},
    {400, 585},
    {630, 585},
    {860, 585},
    {270, 395},
    {500, 395},
    {730, 395},
    {170, 205},
    {400, 205},
    {630, 205},
    {860, 205},
}};

namespace {

constexpr int kSeconds = 90;
constexpr float kTitleTime = 2.5f;
constexpr float kGetReadyTime = 1.8f;
constexpr float kHandOverDelay = 0.5f;
constexpr float kRise = 80;
constexpr int kMonkeyPoints = 20;
constexpr int kFriendPoints = -5;
constexpr int kLive = 1;
constexpr int kCaught = 0;
constexpr float kCharacterScale = 0.75f;
// Each sheet: the normal look, then the hit look, side by side.
const eng::Rect kNormalLook{0, 0, 108, 139};
const eng::Rect kHitLook{108, 0, 108, 139};

eng::Action* blinking(float out, float in) {
    return eng::RepeatForever::create(eng::Sequence::create({eng::FadeOut::create(out), eng::FadeIn::create(in)}));
}

}  // namespace

eng::Scene* SceneGameTapTap::scene() { return sceneWithScreen<SceneGameTapTap>(); }

SceneGameTapTap::SceneGameTapTap()
    : GameScreen({.screenName = "SceneGameTapTap",
                  .number = 2,
                  .seconds = kSeconds,
                  .ladder = kStarLadder,
                  .toResult = Passage::tiles(Passage::Tiles::Upward, 1)}) {}

// In drawing order: a character resting at its hole hides behind the bush in front of
// it, and the help picture covers the field.
void SceneGameTapTap::addPictures() {
    backdrop = addPicture(this, "SceneGameTapTap/Background.jpg", {512, 384});
    scorePanel = addPicture(this, "PanelScore.png", {854, 712});
    timerPanel = addPicture(this, "PanelTimer.png", {520, 712});
    addTimerLabel(timerPanel);
    addScoreLabel(scorePanel);
    monkey = addCharacter("gfx/SceneGameTapTap/Musuh.png", {400, 565});
    monkeyFriend = addCharacter("gfx/SceneGameTapTap/Jopo.png", {170, 565});
    for (int i = 0; i < kHoleCount; ++i)
        bushes[i] = addPicture(this, "SceneGameTapTap/Semak.png", kHoles[i] + eng::Vec2(0, 5));
    helpPicture = addPicture(this, "SceneGameTapTap/Help.png", {512, 384});
}

SceneGameTapTap::Character SceneGameTapTap::addCharacter(const char* sheet, const eng::Vec2& at) {
    Character character;
    character.sheet = sheet;
    character.sprite = spriteFromPath(sheet, kNormalLook);
    character.sprite->setScale(kCharacterScale);
    character.sprite->setPosition(at);
    addChild(character.sprite);
    character.hitAnimation = animationFromPath(sheet, {kHitLook, kHitLook, kNormalLook}, 0.2f);
    return character;
}

void SceneGameTapTap::playOpening() {
    if (LumoAudio::isMusicEnabled()) LumoAudio::playBackgroundMusic("sfx/theme_play", true);
    playSound("sfx/title_bermain_taptap_monyet");
    LumoAudio::preloadEffect(hitSound);
    LumoAudio::preloadEffect(missSound);
    helpPicture->runAction(blinking(1.0f, 0.2f));
    runAction(afterDelay(kTitleTime, [this] { sMulai(); }));
}

// Get ready: the help blinks faster.
void SceneGameTapTap::sMulai() {
    helpPicture->stopAllActions();
    helpPicture->runAction(blinking(0.5f, 0.1f));
    playSound("sfx/general_bersiap_mulai");
    runAction(afterDelay(kGetReadyTime, [this] { startGame(); }));
}

void SceneGameTapTap::startGame() {
    helpPicture->stopAllActions();
    helpPicture->setVisible(false);
    generateSoal();
    schedule([this](float dt) { updateTimer(dt); }, 1.0f, "updateTimer");
}

const SceneGameTapTap::Pace& SceneGameTapTap::paceFor(int secondsLeft) {
    for (const Pace& pace : kPaces)
        if (secondsLeft <= pace.upToSecondsLeft) return pace;
    return kPaces[std::size(kPaces) - 1];
}

// One appearance; its end starts the next. The character not chosen stays where its
// last appearance left it, live or not.
void SceneGameTapTap::generateSoal() {
    holeIndex = std::rand() % kHoleCount;
    const bool isMonkey = std::rand() % 3 != 0;
    riseTime = paceFor(waktu).riseTime;
    stayTime = paceFor(waktu).stayTime;
    Character& chosen = isMonkey ? monkey : monkeyFriend;
    // The monkey's hit look ends here; the friend's plays on (it ends on the normal look).
    if (isMonkey) {
        monkey.sprite->stopAllActions();
        monkey.sprite->initWithFile(monkey.sheet, kNormalLook);
    }
    chosen.sprite->setTag(kLive);
    chosen.sprite->setPosition(kHoles[holeIndex]);
    chosen.sprite->runAction(eng::Sequence::create(
        {eng::MoveBy::create(riseTime, {0, kRise}), eng::DelayTime::create(stayTime),
         eng::MoveBy::create(riseTime, {0, -kRise}), eng::CallFunc::create([this] { generateSoal(); })}));
}

// Where both are live under the finger, both count. A live character counts wherever it
// is, also sunk behind its bush. Once time is up nothing counts: the score handed over
// is the one at 00:00.
bool SceneGameTapTap::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (helpPicture->isVisible() || waktu <= 0) return true;
    const eng::Vec2 at = touch->getLocation();
    const bool monkeyHit = hit(monkey, at, hitSound, kMonkeyPoints);
    const bool friendHit = hit(monkeyFriend, at, missSound, kFriendPoints);
    if (monkeyHit || friendHit) showScore();
    return true;
}

bool SceneGameTapTap::hit(Character& character, const eng::Vec2& at, const char* sound, int points) {
    if (character.sprite->getTag() != kLive || !isTouched(character.sprite, at)) return false;
    character.sprite->setTag(kCaught);
    playSound(sound);
    skor = std::max(0, skor + points);
    character.sprite->runAction(eng::Repeat::create(eng::Animate::create(character.hitAnimation.get()), 2));
    return true;
}

void SceneGameTapTap::updateTimer(float) {
    countSecond();
    if (waktu <= 0) timeUp();
}

// The characters go; half a second later the result goes to the result screen.
void SceneGameTapTap::timeUp() {
    unschedule("updateTimer");
    for (eng::Sprite* character : {monkey.sprite, monkeyFriend.sprite}) {
        character->stopAllActions();
        character->setVisible(false);
    }
    if (takeTimeUp()) runAction(afterDelay(kHandOverDelay, [this] { afterClosing(); }));
}
