// The hub's opening and the animations that run while it waits: the title's pop, drift and
// burst, the turtle and the monkey, and the more-apps icon cycle.
#include <algorithm>
#include <cstdio>

#include "bridge/LumoAds.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticlePresets.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/screen/Steps.h"
#include "shell/SceneMenu.h"

namespace {

constexpr float kOpening = 0.5f;
// The title may pop again this long after it last popped.
constexpr float kTitleRest = 2.5f;
constexpr int kMoreAppsIcons = 3;

eng::ParticleSystem* titleBurst() {
    eng::ParticleExplosion* burst = eng::ParticleExplosion::create();
    burst->setTexture(eng::TextureCache::getInstance().addImage("gfx/SplashStar.png"));
    burst->setTotalParticles(100);
    burst->setDuration(0.5f);
    burst->setBlendAdditive(true);
    burst->setTangentialAccel(100);
    burst->setStartSpin(360);
    burst->setPosVar({30, 10});
    burst->setSpeed(100);
    burst->setSpeedVar(150);
    burst->setLife(0.8f);
    burst->setAutoRemoveOnFinish(true);
    return burst;
}

}  // namespace

void SceneMenu::playOpening() {
    LumoAds::showInterstitial(false);
    runAction(afterDelay(kOpening, [this] {
        afterOpening();
        aniTitle();
    }));
    pageChooser->turnGlows();
}

void SceneMenu::afterOpening() {
    isFreeze = false;
    updateMusicSwitch();
    title->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::MoveBy::create(2.5f, {50, -40}), eng::MoveBy::create(5, {-100, 0}),
                               eng::MoveBy::create(2.5f, {50, 40})})));
}

// The first pop bursts on the title; later ones, from taps, where the finger touched.
void SceneMenu::aniTitle() {
    if (!readyTitle) return;
    readyTitle = false;
    playSound("sfx/title");
    title->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(1, 1.2f), eng::EaseBounceOut::create(eng::ScaleTo::create(0.75f, 1.0f))}));
    titleEndAction = afterDelay(kTitleRest, [this] { bTitleEnd(); });
    title->runAction(titleEndAction.get());
    eng::ParticleSystem* burst = titleBurst();
    if (titleBurstMode == 1) {
        titleBurstMode = 2;
        burst->setPosition(title->getPosition());
    } else {
        burst->setPosition(lastTouch);
    }
    addChild(burst);
}

void SceneMenu::bTitleEnd() {
    readyTitle = true;
    // The title's rest can end during the fade to a page: the page's music is its own.
    if (!isSilent()) LumoAudio::playMainTheme();
}

void SceneMenu::playAnimCharaA() {
    if (!readyCharaA) return;
    readyCharaA = false;
    playSound("sfx/Shared/01Kura");
    turtle->runAction(eng::Sequence::create({eng::MoveBy::create(0.3f, {0, -30}), eng::MoveBy::create(0.6f, {0, 30}),
                                             eng::CallFunc::create([this] { bCharaAFinish(); })}));
}

void SceneMenu::bCharaAFinish() { readyCharaA = true; }

// Twelve quick shakes, then a dip: 1.6 s.
void SceneMenu::playAnimCharaB() {
    if (!readyCharaB) return;
    readyCharaB = false;
    playSound("sfx/Shared/01Monyet");
    std::vector<eng::FiniteTimeAction*> steps;
    for (int i = 0; i < 12; ++i) steps.push_back(eng::MoveBy::create(0.1f, {0, i % 2 == 0 ? -5.0f : 5.0f}));
    steps.push_back(eng::MoveBy::create(0.2f, {0, -15}));
    steps.push_back(eng::MoveBy::create(0.2f, {0, 15}));
    steps.push_back(eng::CallFunc::create([this] { bCharaBFinish(); }));
    monkey->runAction(eng::Sequence::create(steps));
}

void SceneMenu::bCharaBFinish() { readyCharaB = true; }

// Icons 1, 2, 3, 1, ... one a second; the icon keeps its place and scale. A missing icon
// leaves the one before it shown.
void SceneMenu::gantiIcon(float) {
    iconIndex = (iconIndex + 1) % kMoreAppsIcons;
    char path[64];
    std::snprintf(path, sizeof path, "internal/MoreApps/IconMore%d.png", iconIndex + 1);
    if (moreAppsIcon->initWithFile(path) || iconIndex == 0) return;
    if (std::find(missingIcons.begin(), missingIcons.end(), iconIndex) != missingIcons.end()) return;
    missingIcons.push_back(iconIndex);
    LumoRes::reportMissing(path);
}
