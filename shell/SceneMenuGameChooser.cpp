// The game chooser: four game buttons; a touch on one leaves for that game.
#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/screen/PressBounce.h"
#include "shell/MenuPanel.h"
#include "services/screen/Pictures.h"
#include "shell/SceneMenu.h"
#include "services/screen/Steps.h"
#include "services/screen/HitTest.h"

namespace {

constexpr float kButtonX[] = {128, 384, 640, 896};
constexpr int kButtonZOrder = 6;
constexpr float kTitleTilt = -50;
// The hub leaves this long after a game is touched.
constexpr float kHandOverDelay = 0.5f;

std::string gameButtonPicture(int game) {
    char name[32];
    std::snprintf(name, sizeof name, "ButtonPermainan%d.png", game);
    return name;
}

}  // namespace

// The title turns about a point near its lower left corner.
void SceneMenu::addGameChooser() {
    gameChooser = MenuPanel::create();
    addPicture(gameChooser, "PanelPilihHalaman.png", {512, 384});
    gameChooserTitle = addPicture(gameChooser, "TitlePilihPermainan.png", {512, 705});
    GlobalVar::setAnchor(gameChooserTitle, {0.1f, 0.1f});
    gameChooserTitle->setOpacity(0);
    gameChooserTitle->setRotation(kTitleTilt);
    for (size_t i = 0; i < gameButtons.size(); ++i) {
        gameButtons[i] = addPicture(gameChooser, gameButtonPicture(static_cast<int>(i) + 1), {kButtonX[i], 384});
        gameButtons[i]->setLocalZOrder(kButtonZOrder);
        GlobalVar::setAnchor(gameButtons[i], {0.5f, 0.5f});
    }
    gameChooserClose = addPicture(gameChooser, "ButtonClose.png", {970, 714});
    addChild(gameChooser, MenuPanel::kZOrder);
}

void SceneMenu::openGameChooser() {
    changeBtnAktif(kGameChooser);
    MenuPanel::open(gameChooser);
    gameChooserTitle->setOpacity(0);
    gameChooserTitle->setRotation(kTitleTilt);
    gameChooserTitle->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.6f),
         eng::Spawn::create({eng::FadeIn::create(0.5f), eng::EaseBounceOut::create(eng::RotateTo::create(0.6f, 0))})}));
    playSound("sfx/title_pilih_bermain");
    isPressed = false;
}

// The close button does not end the tests. A game that does not exist yet takes no
// touch, and no game does once a way out is taken.
void SceneMenu::gameChooserTouchBegan(const eng::Vec2& at) {
    if (isTouched(gameChooserClose, at)) {
        bTitleEnd();
        LumoAudio::stopAllEffects();
        pressWithSound(gameChooserClose);
        isPressed = true;
    }
    for (size_t i = 0; i < gameButtons.size(); ++i) {
        const Destination game = Destinations::game(static_cast<int>(i) + 1);
        if (!canLeaveFor(game) || !isTouched(gameButtons[i], at)) continue;
        takeWayOut();
        idGame = static_cast<int>(i);
        playSound(kTouchSound);
        gameButtons[i]->runAction(PressBounce::create({}, bounces::kGamePress));
        isStory = false;
        playButton->runAction(afterDelay(kHandOverDelay, [this] { afterClosing(); }));
        return;
    }
}

void SceneMenu::gameChooserTouchEnded(const eng::Vec2& at) {
    if (!isTouched(gameChooserClose, at)) return;
    changeBtnAktif(kMainPanel);
    MenuPanel::close(gameChooser);
    isPressed = false;
}
