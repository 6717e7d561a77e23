/*
 * Shows the farewell and ends the app on a timer: build adds the pictures, then playOpening starts
 * the sound, the mascot's pop and the delayed exitApp.
 */
#include "shell/SceneBye.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "services/screen/Steps.h"

namespace {

constexpr float kMascotPop = 1;
constexpr float kUntilExit = 2;

}  // namespace

eng::Scene* SceneBye::scene() { return sceneWithScreen<SceneBye>(); }

void SceneBye::build() {
    addPicture(this, "BackgroundNotif.jpg", {512, 384});
    mascot = addPicture(this, "SplashTiko.png", {512, 384});
    // Hidden at first, so that the pop can grow it to full size.
    mascot->setScale(0);
    playOpening();
}

bool SceneBye::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

// The hub stopped the music already; a theme started meanwhile must not outlast the app.
void SceneBye::playOpening() {
    LumoAudio::stopBackgroundMusic();
    playSound("sfx/tamat_bye");
    mascot->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(kMascotPop, 1)));
    // Runs on the screen itself, so stopping the screen's actions would cancel the exit.
    runAction(afterDelay(kUntilExit, [this] { exitApp(); }));
}

void SceneBye::exitApp() { GlobalVar::jniExitApp(); }
