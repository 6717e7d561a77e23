// The hub's touch and key dispatch, and the main panel's own buttons.
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "services/LumoAudio.h"
#include "services/screen/HitTest.h"
#include "shell/SceneMenu.h"

bool SceneMenu::onTouchBegan(eng::Touch* touch, eng::Event*) {
    lastTouch = touch->getLocation();
    if (isFreeze) return false;
    if (activePanel ? activePanel->touchBegan(lastTouch) : mainPanelTouchBegan(lastTouch)) isPressed = true;
    return true;
}

// A frozen hub is on its way out: a touch that ends now must not open a panel under it.
void SceneMenu::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!isPressed || isFreeze) return;
    LumoAudio::playMainTheme();
    const eng::Vec2 at = touch->getLocation();
    if (activePanel ? activePanel->touchEnded(at) : mainPanelTouchEnded(at)) isPressed = false;
}

void SceneMenu::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK || isFreeze) return;
    LumoAudio::stopAllEffects();
    playSound(kTouchSound);
    cancelTitleEnd();
    bTitleEnd();
    if (activePanel) {
        activePanel->close();
        changeBtnAktif(kMainPanel);
    } else {
        openPanel(kExitDialog);
    }
}

void SceneMenu::openPanel(Panel panel) {
    changeBtnAktif(panel);
    activePanel->open();
}

// The first hit ends the tests. A button whose screen does not exist yet takes no touch;
// once a way out is taken, neither do the buttons that choose or leave.
bool SceneMenu::mainPanelTouchBegan(const eng::Vec2& at) {
    const bool choosing = !wayOutTaken();
    if (choosing && isTouched(playButton, at)) {
        LumoAudio::stopAllEffects();
        cancelTitleEnd();
        pressWithSound(playButton);
        return true;
    }
    if (choosing && isTouched(storiesButton, at)) {
        changeStory(0);
        cancelTitleEnd();
        LumoAudio::stopAllEffects();
        pressWithSound(storiesButton);
        return true;
    }
    if (canLeaveFor(Destination::ParentalGate) && isTouched(forParentsButton, at)) {
        leaveForParents();
        return false;
    }
    if (canLeaveFor(Destination::AppsWebView) && isTouched(moreAppsButton, at)) {
        leaveForMoreApps();
        return false;
    }
    if (readyTitle && isTouched(title, at)) {
        aniTitle();
        return true;
    }
    if (isTouched(turtle, at)) {
        playAnimCharaA();
    } else if (isTouched(monkey, at)) {
        playAnimCharaB();
    }
    return false;
}

// Off both buttons nothing happens, and the touch still counts as pressed.
bool SceneMenu::mainPanelTouchEnded(const eng::Vec2& at) {
    if (isTouched(playButton, at)) {
        openPanel(kGameChooser);
    } else if (isTouched(storiesButton, at)) {
        openPanel(kPageChooser);
    } else {
        return false;
    }
    return true;
}
