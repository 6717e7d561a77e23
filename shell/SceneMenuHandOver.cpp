// The hub's ways out: a story page or a game after the choosers' half second, the
// parental gate after its button's bounce, the web view and the exit screen at once.
#include "bridge/LumoAds.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/screen/Leaving.h"
#include "shell/SceneMenu.h"

namespace {

constexpr float kFadeToPageOrGame = 1;
constexpr float kFadeToParentalGate = 0.5f;
constexpr float kFadeToWebView = 0.35f;

// A wobble while the hub fades out.
eng::FiniteTimeAction* wobble() {
    return eng::Sequence::create({eng::ScaleTo::create(0.1f, 0.55f), eng::ScaleTo::create(0.1f, 0.6f),
                                  eng::ScaleTo::create(0.1f, 0.55f), eng::ScaleTo::create(0.1f, 0.6f),
                                  eng::ScaleTo::create(0.1f, 0.55f)});
}

}  // namespace

void SceneMenu::afterClosing() {
    stopAllActions();
    LumoAudio::stopBackgroundMusic();
    LumoAudio::stopAllEffects();
    fallSilent();
    LumoAds::showBanner();
    if (isStory) {
        playStory();
    } else {
        playGames();
    }
}

void SceneMenu::playStory() {
    unschedule("gantiIcon");
    fadeTo(Destinations::page(idStory + 1), kFadeToPageOrGame);
}

// The result screen learns from these which game it follows and how to show its result.
void SceneMenu::playGames() {
    stopAllActions();
    LumoAudio::stopAllEffects();
    unschedule("gantiIcon");
    GlobalVar::resultsType = idGame == 3 ? 1 : 0;
    GlobalVar::resultsGame = idGame + 1;
    fadeTo(Destinations::game(idGame + 1), kFadeToPageOrGame);
}

void SceneMenu::leaveForParents() {
    takeWayOut();
    isFreeze = true;
    cancelTitleEnd();
    LumoAudio::stopAllEffects();
    pressWithSound(forParentsButton, [this] { showForParents(); });
}

// The music plays on into the gate.
void SceneMenu::showForParents() {
    unschedule("gantiIcon");
    fadeTo(Destination::ParentalGate, kFadeToParentalGate);
}

void SceneMenu::leaveForMoreApps() {
    takeWayOut();
    isFreeze = true;
    stopAllActions();
    title->stopAllActions();
    LumoAudio::stopAllEffects();
    LumoAudio::playMainTheme();
    playSound(kTouchSound);
    moreAppsIcon->runAction(wobble());
    moreAppsButton->runAction(wobble());
    unschedule("gantiIcon");
    fadeTo(Destination::AppsWebView, kFadeToWebView);
}

void SceneMenu::showExit() {
    takeWayOut();
    LumoAudio::stopBackgroundMusic();
    LumoAudio::stopAllEffects();
    fallSilent();
    unschedule("gantiIcon");
    switchTo(Destination::ExitScreen);
}
