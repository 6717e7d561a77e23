// The panel's entrance, its buttons and its way back to the hub.
#include "config/Config.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/screen/Leaving.h"
#include "services/screen/PressBounce.h"
#include "services/screen/Steps.h"
#include "shell/SceneSetting.h"

namespace {

constexpr float kEntrance = 1;
// Counted from the press on Close; the fade of kFadeToMenu starts only after it.
constexpr float kUntilClosing = 0.4f;
constexpr float kFadeToMenu = 0.5f;

// Drops 100 points onto the panel and hops once.
eng::FiniteTimeAction* dropIn(float delay) {
    // Both moves are relative, so a button built at y 810 lands at 710, level with Close. The hop
    // has no displacement and ends where it began. With a delay of 0.3 the button lands at 0.6 s
    // and rests at 0.85 s.
    return eng::Sequence::create({eng::DelayTime::create(delay), eng::MoveBy::create(0.3f, {0, -100}),
                                  eng::JumpBy::create(0.25f, {0, 0}, 10, 1)});
}

}  // namespace

// Buttons answer once everything has come in, 1 s after the panel is built.
void SceneSetting::playOpening() {
    // ScaleTo starts from the current scale, so the zero set here makes the button grow from
    // nothing; the easing overshoots full size before settling.
    closeButton->setScale(0);
    isFreeze = true;
    closeButton->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.5f), eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1))}));
    // From x -242 the panel slides to 270.
    buttonPanel->runAction(eng::EaseSineOut::create(eng::MoveBy::create(1, {512, 0})));
    rateButton->runAction(dropIn(0.3f));
    moreButton->runAction(dropIn(0.45f));
    mailButton->runAction(dropIn(0.6f));
    facebookButton->runAction(dropIn(0.75f));
    // FadeIn needs the zero opacity to have something to fade from. The scale stays zero for the
    // first 0.5 s, so the button first shows half way through its turn, already more than half
    // opaque, and ends upright after the full 360 degrees.
    getStickerButton->setOpacity(0);
    getStickerButton->setScale(0);
    getStickerButton->runAction(
        eng::Spawn::create({eng::RotateBy::create(1, 360),
                            eng::Sequence::create({eng::DelayTime::create(0.5f), eng::ScaleTo::create(0.5f, 1)}),
                            eng::FadeIn::create(0.8f)}));
    runAction(afterDelay(kEntrance, [this] { afterOpening(); }));
}

void SceneSetting::afterOpening() { isFreeze = false; }

bool SceneSetting::onTouchBegan(eng::Touch*, eng::Event*) { return !isFreeze; }

void SceneSetting::onKeyReleased(eng::KeyCode key, eng::Event*) {
    // No freeze test is needed here, because the callback makes it for the back key and the menu
    // alike.
    if (key == eng::KeyCode::BACK) ButtonCloseCallback(closeButton);
}

// The panel leaves while the bounce still runs.
void SceneSetting::ButtonCloseCallback(eng::Ref*) {
    // The freeze is tested first, so takeWayOut is not called during the entrance or on a second
    // press. If it refuses, the panel stays as it was and still answers.
    if (isFreeze || !takeWayOut()) return;
    playSound(kTouchSound);
    closeTarget = kToMenu;
    playClosing();
    // The bounce carries no step: the timer in playClosing does the leaving.
    closeButton->runAction(PressBounce::create({}));
}

void SceneSetting::ButtonRateCallback(eng::Ref*) { pressOutward(rateButton, &SceneSetting::rate); }
void SceneSetting::ButtonMoreCallback(eng::Ref*) { pressOutward(moreButton, &SceneSetting::more); }
void SceneSetting::ButtonMailCallback(eng::Ref*) { pressOutward(mailButton, &SceneSetting::mail); }
void SceneSetting::ButtonFacebookCallback(eng::Ref*) { pressOutward(facebookButton, &SceneSetting::fb); }
void SceneSetting::ButtonGetStickerCallback(eng::Ref*) { pressOutward(getStickerButton, &SceneSetting::getsticker); }

// Not a way out of the panel: a second press during the bounce asks again.
void SceneSetting::pressOutward(eng::MenuItemSprite* button, void (SceneSetting::*action)()) {
    if (isFreeze) return;
    pressWithSound(button, [this, action] { (this->*action)(); });
}

void SceneSetting::rate() { GlobalVar::jniShowRate(); }
void SceneSetting::more() { GlobalVar::jniShowMore(); }
void SceneSetting::mail() { GlobalVar::jniShowMail(); }
void SceneSetting::fb() { GlobalVar::jniShowFB(); }
void SceneSetting::getsticker() { GlobalVar::jniShowUrl(std::string(config::kStickerStorePageUrl)); }

void SceneSetting::playClosing() {
    // Nothing lifts this freeze again, since afterOpening has already run by the time Close can be
    // accepted.
    isFreeze = true;
    runAction(afterDelay(kUntilClosing, [this] { afterClosing(); }));
}

// The music plays on into the hub. Toward a hub not built yet the panel stays and answers again.
void SceneSetting::afterClosing() {
    if (closeTarget == kToMenu && !leave(Destination::Menu, Passage::fade(kFadeToMenu), {kStopActions, kStopEffects}))
        isFreeze = false;
}
