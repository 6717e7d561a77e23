// The hub's ways out: a story page or a game after the choosers' half second, the
// parental gate after its button's bounce, the web view and the exit screen at once.
#include "bridge/LumoAds.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/screen/PressBounce.h"
#include "shell/SceneMenu.h"

namespace {

constexpr float kFadeToPageOrGame = 1;
constexpr float kFadeToParentalGate = 0.5f;
constexpr float kFadeToWebView = 0.35f;

}  // namespace

void SceneMenu::afterClosing() {
    if (isStory) {
        playStory();
    } else {
        playGames();
    }
}

// The hub stops everything of its own before the banner is asked for.
Closing SceneMenu::handOverToPageOrGame() const {
    return {kStopActions, kStopMusic, kStopEffects, then(LumoAds::showBanner)};
}

void SceneMenu::playStory() {
    Closing closing = handOverToPageOrGame();
    closing.push_back(stopTimer("gantiIcon"));
    leave(Destinations::page(idStory + 1), Passage::fade(kFadeToPageOrGame), closing);
}

// The result screen learns from these which game it follows and how to show its result.
void SceneMenu::playGames() {
    Closing closing = handOverToPageOrGame();
    closing.insert(closing.end(), {kStopActions, kStopEffects, stopTimer("gantiIcon"), then([this] {
                                       GlobalVar::resultsType = idGame == 3 ? 1 : 0;
                                       GlobalVar::resultsGame = idGame + 1;
                                   })});
    leave(Destinations::game(idGame + 1), Passage::fade(kFadeToPageOrGame), closing);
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
    leave(Destination::ParentalGate, Passage::fade(kFadeToParentalGate), {stopTimer("gantiIcon")});
}

// At once: the theme plays on into the web view, the buttons wobble through the fade.
void SceneMenu::leaveForMoreApps() {
    isFreeze = true;
    leave(Destination::AppsWebView, Passage::fade(kFadeToWebView),
          {kStopActions, then([this] { title->stopAllActions(); }), kStopEffects, then(LumoAudio::playMainTheme),
           then([this] {
               playSound(kTouchSound);
               moreAppsIcon->runAction(PressBounce::create({}, bounces::kWobble));
               moreAppsButton->runAction(PressBounce::create({}, bounces::kWobble));
           }),
           stopTimer("gantiIcon")});
}

void SceneMenu::showExit() {
    leave(Destination::ExitScreen, Passage::cut(), {kStopMusic, kStopEffects, stopTimer("gantiIcon")});
}
