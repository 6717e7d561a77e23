/*
 * Stacks the whole title screen under the logo picture, so that uncovering it later takes no
 * loading. Building loads the star texture and the sounds, places the pictures, starts the jingle
 * and sets one timer; when that fires, playOpening takes over and animates the sprites kept here.
 * The pictures must therefore be in place before the timer runs out.
 */
#include "shell/SceneSplash.h"

#include "bridge/LumoAds.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "services/screen/Steps.h"
#include "shell/SplashTimes.h"

eng::Scene* SceneSplash::scene() { return sceneWithScreen<SceneSplash>(); }

void SceneSplash::build() {
    LumoAds::hideBanner();
    starTexture = eng::TextureCache::getInstance().addImage("gfx/SplashStar.png");
    for (const char* sound : {"sfx/lumoworks", "sfx/splash_tiko", "sfx/splash_star"}) LumoAudio::preloadEffect(sound);
    addPictures();
    playSound("sfx/lumoworks");
    runAction(afterDelay(splash::kLogoScreen, [this] { playOpening(); }));
}

// In drawing order: the title screen, then the logo screen over all of it.
void SceneSplash::addPictures() {
    addPicture(this, "SplashBackground.jpg", {512, 384});
    addPicture(this, "LogoLumo.png", {968, 722});
    title = addPicture(this, "SplashTitle.png", {624, 471});
    mascot = addPicture(this, "SplashTiko.png", {334, 477});
    addPicture(this, "SplashBar.png", {512, 159});
    barFill = eng::ProgressTimer::create(LumoRes::createSprite("SplashBarFull.png", false));
    barFill->setType(eng::ProgressTimer::Type::BAR);
    // Growth starts at the left edge and changes the width only: at 50 percent the left half shows
    // at full height.
    barFill->setMidpoint({0, 0});
    barFill->setBarChangeRate({1, 0});
    barFill->setPercentage(0);
    barFill->setPosition(512, 224);
    addChild(barFill);
    star = addPicture(this, "SplashStar.png", {741, 230});
    logoScreen = addPicture(this, "SplashLumoWorks.jpg", {512, 384});
}

bool SceneSplash::onTouchBegan(eng::Touch*, eng::Event*) { return !isFreeze; }
