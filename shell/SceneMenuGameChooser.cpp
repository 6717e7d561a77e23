#include "shell/SceneMenuGameChooser.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/screen/HitTest.h"
#include "services/screen/Pictures.h"
#include "services/screen/PressBounce.h"
#include "services/screen/Screen.h"

namespace {

constexpr float kButtonX[] = {128, 384, 640, 896};
constexpr int kButtonZOrder = 6;
constexpr float kTitleTilt = -50;

}  // namespace

// The title turns about a point near its lower left corner.
GameChooser::GameChooser(SceneMenu& menu, eng::Node* playButton)
    : Chooser(menu, playButton, "TitlePilihPermainan.png") {
    GlobalVar::setAnchor(title, {0.1f, 0.1f});
    title->setOpacity(0);
    title->setRotation(kTitleTilt);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int game = static_cast<int>(i) + 1;
        buttons[i] = addPicture(backdrop, numberedPicture("ButtonPermainan%d.png", game), {kButtonX[i], 384});
        buttons[i]->setLocalZOrder(kButtonZOrder);
        GlobalVar::setAnchor(buttons[i], {0.5f, 0.5f});
    }
    addCloseButton();
}

void GameChooser::open() {
    MenuPanel::open();
    title->setOpacity(0);
    title->setRotation(kTitleTilt);
    title->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.6f),
         eng::Spawn::create({eng::FadeIn::create(0.5f), eng::EaseBounceOut::create(eng::RotateTo::create(0.6f, 0))})}));
    playSound("sfx/title_pilih_bermain");
}

// The close button does not end the tests. A game that does not exist yet takes no
// touch, and no game does once a way out is taken; a game button is no press.
bool GameChooser::touchBegan(const eng::Vec2& at) {
    const bool pressed = pressesClose(at);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Destination game = Destinations::game(static_cast<int>(i) + 1);
        if (!canLeaveFor(game) || !isTouched(buttons[i], at)) continue;
        takeWayOut();
        playSound(kTouchSound);
        buttons[i]->runAction(PressBounce::create({}, bounces::kGamePress));
        handOverTo(game);
        break;
    }
    return pressed;
}

bool GameChooser::touchEnded(const eng::Vec2& at) { return closesOnTouchEnded(at); }
