// The hub's touch and key dispatch, and the main panel's own buttons.
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "services/LumoAudio.h"
#include "shell/MenuPanel.h"
#include "shell/SceneMenu.h"
#include "services/screen/HitTest.h"

bool SceneMenu::onTouchBegan(eng::Touch* touch, eng::Event*) {
    lastTouch = touch->getLocation();
    if (isFreeze) return false;
    switch (btnAktif) {
        case kMainPanel: mainPanelTouchBegan(lastTouch); break;
        case kGameChooser: gameChooserTouchBegan(lastTouch); break;
        case kPageChooser: pageChooserTouchBegan(lastTouch); break;
        default: exitDialogTouchBegan(lastTouch); break;
    }
    return true;
}

// A frozen hub is on its way out: a touch that ends now must not open a panel under it.
void SceneMenu::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!isPressed || isFreeze) return;
    LumoAudio::playMainTheme();
    const eng::Vec2 at = touch->getLocation();
    switch (btnAktif) {
        case kMainPanel: mainPanelTouchEnded(at); break;
        case kGameChooser: gameChooserTouchEnded(at); break;
        case kPageChooser: pageChooserTouchEnded(at); break;
        default: exitDialogTouchEnded(at); break;
    }
}

void SceneMenu::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK || isFreeze) return;
    LumoAudio::stopAllEffects();
    playSound(kTouchSound);
    cancelTitleEnd();
    bTitleEnd();
    switch (btnAktif) {
        case kMainPanel: openExitDialog(); break;
        case kGameChooser:
            MenuPanel::close(gameChooser);
            changeBtnAktif(kMainPanel);
            break;
        case kPageChooser:
            MenuPanel::close(pageChooser);
            changeBtnAktif(kMainPanel);
            break;
        default:
            MenuPanel::close(exitDialog);
            changeBtnAktif(kMainPanel);
            break;
    }
}

// The first hit ends the tests. A button whose screen does not exist yet takes no touch;
// once a way out is taken, neither do the buttons that choose or leave.
void SceneMenu::mainPanelTouchBegan(const eng::Vec2& at) {
    const bool choosing = !wayOutTaken();
    if (choosing && isTouched(playButton, at)) {
        LumoAudio::stopAllEffects();
        cancelTitleEnd();
        pressWithSound(playButton);
        isPressed = true;
    } else if (choosing && isTouched(storiesButton, at)) {
        changeStory(0);
        cancelTitleEnd();
        LumoAudio::stopAllEffects();
        pressWithSound(storiesButton);
        isPressed = true;
    } else if (canLeaveFor(Destination::ParentalGate) && isTouched(forParentsButton, at)) {
        leaveForParents();
    } else if (canLeaveFor(Destination::AppsWebView) && isTouched(moreAppsButton, at)) {
        leaveForMoreApps();
    } else if (readyTitle && isTouched(title, at)) {
        aniTitle();
        isPressed = true;
    } else if (isTouched(turtle, at)) {
        playAnimCharaA();
    } else if (isTouched(monkey, at)) {
        playAnimCharaB();
    }
}

// Off both buttons nothing happens, and the touch still counts as pressed.
void SceneMenu::mainPanelTouchEnded(const eng::Vec2& at) {
    if (isTouched(playButton, at)) {
        openGameChooser();
    } else if (isTouched(storiesButton, at)) {
        openPageChooser();
    }
}
