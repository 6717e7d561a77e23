// The splash screen after its logo screen: title, mascot, loading bar and star, then the
// hand-over to the menu hub.
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticlePresets.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "services/LumoAudio.h"
#include "services/screen/Destinations.h"
#include "services/screen/Steps.h"
#include "shell/SceneSplash.h"
#include "shell/SplashTimes.h"

// Runs 4 s after the screen is built. The star follows 3 s later, at 7 s, and the hand-over 3 s
// after that, at 10 s.
void SceneSplash::playOpening() {
    isFreeze = true;
    logoScreen->setVisible(false);
    playSound("sfx/splash_tiko");
    star->setScale(0);
    title->setScale(0);
    title->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(splash::kTitlePop, 1)));
    // Raised from y 477 to 1501, out of sight above the screen. The drop uses the same constant,
    // so the mascot lands exactly at its built position, 1.75 s into this step.
    mascot->setPositionY(mascot->getPositionY() + splash::kMascotRise);
    mascot->runAction(eng::Sequence::create(
        {eng::DelayTime::create(splash::kMascotWait),
         eng::EaseBounceOut::create(eng::MoveBy::create(splash::kMascotDrop, {0, -splash::kMascotRise}))}));
    // The sound marks the moment the bar starts to fill, at 2 s. The bar is full at 3.28 s, so the
    // star begins to pop 0.28 s before that.
    barFill->runAction(
        eng::Sequence::create({eng::DelayTime::create(splash::kBarWait), eng::CallFunc::create([this] { sStar(); }),
                               eng::ProgressTo::create(splash::kBarFill, 100)}));
    runAction(afterDelay(splash::kUntilStarPop, [this] { afterOpening(); }));
}

void SceneSplash::sStar() { playSound("sfx/splash_star"); }

void SceneSplash::afterOpening() {
    star->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(splash::kStarPop, 1)));
    // The burst takes its place from the star, whose position stays fixed while its scale grows
    // from zero.
    eng::ParticleFlower* burst = eng::ParticleFlower::create();
    burst->setDuration(splash::kBurst);
    burst->setSpeed(splash::kBurstSpeed);
    burst->setTexture(starTexture.get());
    burst->setPosition(star->getPosition());
    addChild(burst);
    playClosing();
}

void SceneSplash::playClosing() {
    runAction(afterDelay(splash::kUntilHandOver, [this] { afterClosing(); }));
}

void SceneSplash::afterClosing() {
    // The clean-up is handed to leave as a step instead of running here. The texture is tested
    // first because loading it may have failed.
    leave(Destination::Menu, Passage::fade(splash::kFadeToMenu), {then([this] {
              if (starTexture) eng::TextureCache::getInstance().removeTexture(starTexture.get());
              LumoAudio::unloadEffect("sfx/splash_tiko");
              LumoAudio::unloadEffect("sfx/lumoworks");
          })});
}
