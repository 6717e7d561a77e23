// The exit dialog, which only the back key opens: the rating page, the exit screen and
// the close button.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "shell/MenuPanel.h"
#include "services/screen/Pictures.h"
#include "shell/SceneMenu.h"
#include "services/screen/HitTest.h"

namespace {

const eng::Vec2 kStripOutside{-255, 715};
const eng::Vec2 kStripInside{-5, 715};
// Below this height the dialog has not yet gone back to its place above the screen.
constexpr float kParkedHeight = 1000;

}  // namespace

void SceneMenu::addExitDialog() {
    exitDialog = MenuPanel::create();
    addPicture(exitDialog, "PanelDialog.png", {512, 370});
    settingStrip = addPicture(exitDialog, "PanelButtonSetting.png", kStripOutside);
    settingStrip->setScale(0.85f);
    addPicture(exitDialog, "TeksReview.png", {512, 420});
    exitDialogClose = addPicture(exitDialog, "ButtonClose.png", {970, 714});
    reviewButton = addPicture(exitDialog, "ButtonReview.png", {512, 200});
    reviewButton->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(1, 0.95f, 1.0f), eng::ScaleTo::create(1, 1.0f, 1.0f)})));
    // A mark near the review button's top right corner.
    eng::Sprite* decoration = spriteFromPath("internal/MoreApps/AddColor.png");
    decoration->setScale(0.5f);
    const eng::Size& review = reviewButton->getContentSize();
    GlobalVar::addChildFromParent(decoration, reviewButton, review.width * 0.5f - 15, review.height * 0.5f - 10);
    exitButton = addPicture(exitDialog, "ButtonKeluar.png", {125, 715});
    exitButton->setScale(0);
    addChild(exitDialog, MenuPanel::kZOrder);
}

// The strip and the exit button come in only when the dialog comes from its place above
// the screen; called again while it is still going up, both stay where they are.
void SceneMenu::openExitDialog() {
    changeBtnAktif(kExitDialog);
    MenuPanel::open(exitDialog);
    if (exitDialog->getPositionY() < kParkedHeight) return;
    settingStrip->setPosition(kStripOutside);
    exitButton->setScale(0);
    settingStrip->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.8f), eng::EaseBackOut::create(eng::MoveTo::create(0.5f, kStripInside))}));
    exitButton->runAction(eng::Sequence::create({eng::DelayTime::create(0.9f), eng::ScaleTo::create(0.5f, 1)}));
}

// The first hit ends the tests.
void SceneMenu::exitDialogTouchBegan(const eng::Vec2& at) {
    eng::Sprite* pressed = nullptr;
    if (isTouched(exitDialogClose, at)) pressed = exitDialogClose;
    else if (isTouched(reviewButton, at)) pressed = reviewButton;
    else if (canLeaveFor(Destination::ExitScreen) && isTouched(exitButton, at)) pressed = exitButton;
    if (!pressed) return;
    pressWithSound(pressed);
    isPressed = true;
}

void SceneMenu::exitDialogTouchEnded(const eng::Vec2& at) {
    if (isTouched(exitDialogClose, at)) {
        changeBtnAktif(kMainPanel);
        MenuPanel::close(exitDialog);
        isPressed = false;
    }
    if (isTouched(reviewButton, at)) {
        showRate();
        isPressed = false;
    }
    if (canLeaveFor(Destination::ExitScreen) && isTouched(exitButton, at)) {
        showExit();
        isPressed = false;
    }
}

void SceneMenu::showRate() { GlobalVar::jniShowRate(); }
