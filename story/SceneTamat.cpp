#include "story/SceneTamat.h"

#include "bridge/LumoAds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "services/CustomVar.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/screen/Destinations.h"
#include "services/screen/HitTest.h"
#include "services/screen/Pictures.h"
#include "services/screen/PressBounce.h"
#include "services/screen/ScreenProtocol.h"
#include "services/screen/Steps.h"

using namespace eng;

namespace {

constexpr const char* kMoral =
    "Dalam bersahabat, kita harus jujur dan saling menolong.\n"
    "Jangan serakah dan jangan suka menipu,\n"
    "karena kecurangan pasti mendapat balasannya.";

constexpr const char* kMascotSheet = "gfx/TamatTiko.png";
constexpr Rect kMascotCells[] = {{0, 0, 196, 233}, {196, 0, 196, 233}};
constexpr const char* kGrandmotherSheet = "gfx/TamatNenek.png";
constexpr Rect kGrandmotherCells[] = {{0, 0, 303, 345}, {303, 0, 303, 345}};
constexpr float kCellSeconds = 0.2f;
constexpr float kGrandmotherTilt = 7;

// The close button's bounce is followed by this much more when the back key closes.
constexpr float kBackKeyDelay = 0.5f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kSpeakingSeconds = 1.2f;

constexpr Vec2 kHeadingAt{498, 550};
// The moral's top edge lies this far below the heading's centre.
constexpr float kMoralGap = 50;

// A label in a box, from a font under the asset root. Without the font it is an empty
// label of no size, so a page whose font is missing still opens.
Label* labelInBox(const char* text, const char* font, float size, const Size& box, const Color3B& color) {
    Label* label = nullptr;
    if (FileUtils::getInstance().fullPathForFilename(font).empty()) {
        log("HILANG %s", font);
        label = Label::create();
    } else {
        label = Label::createWithTTF(text, font, size, box, TextHAlignment::CENTER, TextVAlignment::TOP);
    }
    label->setColor(color);
    return label;
}

}  // namespace

Scene* SceneTamat::scene() { return sceneWithScreen<SceneTamat>(); }

std::string SceneTamat::analyticsName() const {
    return CustomVar::autoPlay ? "SceneTamat - AutoPlay" : "SceneTamat - Manual";
}

void SceneTamat::build() {
    buildPictures();
    buildLabels();
    // Drawn back to front.
    for (Node* child : std::initializer_list<Node*>{backdrop, heading, moral, mascot, grandmother, closeButton})
        addChild(child);
    playOpening();
}

void SceneTamat::buildPictures() {
    backdrop = LumoRes::createSprite("BackgroundNotif.jpg", false);
    panel = LumoRes::createSprite("PanelTamat.png", false);
    title = LumoRes::createSprite("Tamat.png", false);
    closeButton = LumoRes::createSprite("ButtonClose.png", false);
    closeButton->setPosition(970, 714);
    backdrop->setPosition(512, 384);
    // The panel and the title stand in the backdrop's own space.
    panel->setPosition(512, 384);
    title->setPosition(512, 700);
    backdrop->addChild(panel);
    backdrop->addChild(title);
    startMascot();
    startGrandmother();
}

// The mascot hops and blinks once every 1.2 s, for as long as the page lives.
void SceneTamat::startMascot() {
    const Rect& open = kMascotCells[0];
    const Rect& blink = kMascotCells[1];
    mascot = spriteFromPath(kMascotSheet, open);
    mascot->setPosition(130, 200);
    Animation* blinking = animationFromPath(kMascotSheet, {open, open, open, open, open, blink}, kCellSeconds);
    FiniteTimeAction* hopping = Sequence::create({MoveBy::create(0.4f, Vec2(0, 30)),
                                                  EaseBounceOut::create(MoveBy::create(0.4f, Vec2(0, -30))),
                                                  DelayTime::create(0.2f)});
    mascot->runAction(RepeatForever::create(Spawn::create({Animate::create(blinking), hopping})));
}

// The grandmother sways about her feet and blinks once every 1.6 s.
void SceneTamat::startGrandmother() {
    const Rect& open = kGrandmotherCells[0];
    const Rect& blink = kGrandmotherCells[1];
    grandmother = spriteFromPath(kGrandmotherSheet, open);
    grandmother->setPosition(866, 143);
    grandmother->setAnchorPoint(Vec2(0.5f, 0.2f));
    grandmother->setRotation(kGrandmotherTilt);
    Animation* blinking = animationFromPath(kGrandmotherSheet, {open, open, blink, open, open, open, open, open},
                                            kCellSeconds);
    FiniteTimeAction* swaying = Sequence::create({RotateBy::create(0.5f, -2 * kGrandmotherTilt),
                                                  DelayTime::create(0.3f),
                                                  RotateBy::create(0.5f, 2 * kGrandmotherTilt)});
    grandmother->runAction(RepeatForever::create(Spawn::create({Animate::create(blinking), swaying})));
}

void SceneTamat::buildLabels() {
    heading = labelInBox("Pesan Moral", "fonts/ARLRDBD.ttf", 60, Size(600, 70), Color3B{0, 68, 110});
    heading->setPosition(kHeadingAt);
    moral = labelInBox(kMoral, "fonts/MarkerFelt.ttf", 30, Size(600, 400), Color3B{0, 117, 191});
    moral->setPosition(kHeadingAt.x, kHeadingAt.y - kMoralGap - moral->getContentSize().height / 2);
}

// The narration plays on the music channel whatever the switches say.
void SceneTamat::playOpening() {
    isNarrating = true;
    LumoAudio::playBackgroundMusic("sfx/tamat", false);
    runAction(afterDelay(kNarrationSeconds, [this] { afterOpening(); }));
}

// A close already on its way keeps the page as it is.
void SceneTamat::afterOpening() {
    if (wayOutTaken()) return;
    if (CustomVar::autoPlay) {
        takeWayOut();
        return closeScene();
    }
    isNarrating = false;
    if (LumoAudio::isMusicEnabled()) LumoAudio::playBackgroundMusic("sfx/theme", true);
    backdrop->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(2),
        CallFunc::create([this] { playAnimPelo(); }),
        DelayTime::create(2),
        CallFunc::create([this] { playAnimNenek(); }),
        DelayTime::create(2.5f),
    })));
}

bool SceneTamat::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    if (isTouched(closeButton, at))
        pressClose(0);
    else if (isTouched(mascot, at))
        playAnimPelo();
    else if (isTouched(grandmother, at))
        playAnimNenek();
    return true;
}

void SceneTamat::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) pressClose(kBackKeyDelay);
}

void SceneTamat::pressClose(float extraDelay) {
    if (!takeWayOut()) return;
    playSound(kTouchSound);
    closeButton->runAction(Sequence::create(
        {PressBounce::create({}), DelayTime::create(extraDelay), CallFunc::create([this] { closeScene(); })}));
}

// The narration gives way to the theme; once the theme plays, it plays on into the hub.
// The characters go on moving through the fade.
void SceneTamat::closeScene() {
    Closing closing{then([] { LumoAds::showInterstitial(false); })};
    if (isNarrating) closing.insert(closing.end(), {kStopMusic, then(LumoAudio::playMainTheme)});
    closing.insert(closing.end(), {kStopActions, kStopEffects});
    leave(Destination::Menu, Passage::fade(kFadeSeconds), closing);
}

void SceneTamat::playAnimPelo() {
    if (!readyPelo) return;
    playSound("sfx/tamat_bye");
    readyPelo = false;
    mascot->runAction(afterDelay(kSpeakingSeconds, [this] { bPeloFinish(); }));
}

void SceneTamat::playAnimNenek() {
    if (!readyNenek) return;
    playSound("sfx/tamat_nenek");
    readyNenek = false;
    grandmother->runAction(afterDelay(kSpeakingSeconds, [this] { bNenekFinish(); }));
}

void SceneTamat::bPeloFinish() { readyPelo = true; }
void SceneTamat::bNenekFinish() { readyNenek = true; }
