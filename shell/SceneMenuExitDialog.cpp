#include "shell/SceneMenuExitDialog.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/screen/HitTest.h"
#include "services/screen/Pictures.h"
#include "shell/SceneMenu.h"

namespace {

const eng::Vec2 kStripOutside{-255, 715};
const eng::Vec2 kStripInside{-5, 715};
// Below this height the dialog has not yet gone back to its place above the screen.
constexpr float kParkedHeight = 1000;

}  // namespace

ExitDialog::ExitDialog(SceneMenu& menu) : MenuPanel(menu) {
    addPicture(backdrop, "PanelDialog.png", {512, 370});
    settingStrip = addPicture(backdrop, "PanelButtonSetting.png", kStripOutside);
    settingStrip->setScale(0.85f);
    addPicture(backdrop, "TeksReview.png", {512, 420});
    addCloseButton();
    reviewButton = addPicture(backdrop, "ButtonReview.png", {512, 200});
    reviewButton->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(1, 0.95f, 1.0f), eng::ScaleTo::create(1, 1.0f, 1.0f)})));
    // A mark near the review button's top right corner.
    eng::Sprite* decoration = spriteFromPath("internal/MoreApps/AddColor.png");
    decoration->setScale(0.5f);
    const eng::Size& review = reviewButton->getContentSize();
    GlobalVar::addChildFromParent(decoration, reviewButton, review.width * 0.5f - 15, review.height * 0.5f - 10);
    exitButton = addPicture(backdrop, "ButtonKeluar.png", {125, 715});
    exitButton->setScale(0);
}

// The strip and the exit button come in only when the dialog comes from its place above
// the screen; opened again while it is still going up, both stay where they are.
void ExitDialog::open() {
    MenuPanel::open();
    if (backdrop->getPositionY() < kParkedHeight) return;
    settingStrip->setPosition(kStripOutside);
    exitButton->setScale(0);
    settingStrip->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.8f), eng::EaseBackOut::create(eng::MoveTo::create(0.5f, kStripInside))}));
    exitButton->runAction(eng::Sequence::create({eng::DelayTime::create(0.9f), eng::ScaleTo::create(0.5f, 1)}));
}

// The first hit ends the tests.
bool ExitDialog::touchBegan(const eng::Vec2& at) {
    eng::Sprite* pressed = nullptr;
    if (isTouched(closeButton, at))
        pressed = closeButton;
    else if (isTouched(reviewButton, at))
        pressed = reviewButton;
    else if (canLeaveFor(Destination::ExitScreen) && isTouched(exitButton, at))
        pressed = exitButton;
    if (!pressed) return false;
    press(pressed);
    return true;
}

// The rating page leaves the dialog open.
bool ExitDialog::touchEnded(const eng::Vec2& at) {
    bool acted = closesOnTouchEnded(at);
    if (isTouched(reviewButton, at)) {
        hub.showRate();
        acted = true;
    }
    if (canLeaveFor(Destination::ExitScreen) && isTouched(exitButton, at)) {
        hub.showExit();
        acted = true;
    }
    return acted;
}
