// The buttons, the back key and the way out.
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "services/LumoAudio.h"
#include "story/StoryPage.h"

// Home, Previous and Next act after their bounce; the switches act at once. Once the
// page has left, nothing answers any more.
void StoryPage::defaultButtonCallback(eng::Ref* sender) {
    if (sender == btnHome) return press(btnHome, CloseTarget::Home);
    if (sender == btnPrev) return press(btnPrev, CloseTarget::Previous);
    if (sender == btnNext) return press(btnNext, CloseTarget::Next);
    if (isSilent()) return;
    playSound(kTouchSound);
    if (sender == toggleNaration)
        slidePanel();
    else if (sender == toggleVoice)
        switchVoice();
}

// The first press wins: a later one, while the bounce runs or after, changes nothing.
void StoryPage::press(eng::MenuItemSprite* button, CloseTarget target) {
    if (!takeWayOut()) return;
    closeTarget = target;
    pressWithSound(button, [this] { afterClosing(); });
}

void StoryPage::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) defaultButtonCallback(btnHome);
}

// A page not built yet takes no way to it.
void StoryPage::enableWayTo(eng::MenuItemSprite* button, const Exit& exit) {
    button->setEnabled(Destinations::exists(exit.to));
}

// Stops what is the page's own (the narration timeline, the sounds); the picture's
// animations run on until the engine takes the page away at the end of the transition.
// The target is built, and starts its own sound, before the transition begins.
void StoryPage::afterClosing() {
    if (isSilent()) return;
    fallSilent();
    stopAllActions();
    LumoAudio::stopAllEffects();
    LumoAudio::stopBackgroundMusic();
    // The next page reads aloud in automatic reading, whatever the switch said here.
    if (CustomVar::autoPlay) CustomVar::playVoice = true;
    switch (closeTarget) {
        case CloseTarget::Home: return leaveBy({Destination::Menu, Way::Fade}, false);
        case CloseTarget::Previous: return leaveBy(params.previous, true);
        case CloseTarget::Next: return leaveBy(params.next, false);
    }
}

// Automatic reading past the last page built so far goes home.
void StoryPage::leaveBy(const Exit& exit, bool backwards) {
    if (!Destinations::exists(exit.to)) return leaveBy({Destination::Menu, Way::Fade}, false);
    eng::Director* director = eng::Director::getInstance();
    const bool turn = exit.way == Way::PageTurn;
    director->setDepthTest(turn);
    eng::Scene* target = Destinations::scene(exit.to);
    if (turn)
        director->replaceScene(eng::TransitionPageTurn::create(kTransitionDuration, target, backwards));
    else
        director->replaceScene(eng::TransitionFade::create(kTransitionDuration, target));
}
