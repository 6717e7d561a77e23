// The buttons, the back key and the way out.
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemToggle.h"
#include "services/CustomVar.h"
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
    switch (closeTarget) {
        case CloseTarget::Home:
            return leaveBy({Destination::Menu, Way::Fade}, false);
        case CloseTarget::Previous:
            return leaveBy(params.previous, true);
        case CloseTarget::Next:
            return leaveBy(params.next, false);
    }
}

void StoryPage::leaveBy(const Exit& exit, bool backwards) {
    const Passage passage = exit.way == Way::PageTurn ? Passage::pageTurn(kTransitionDuration, backwards)
                                                      : Passage::fade(kTransitionDuration);
    // The next page reads aloud in automatic reading, whatever the switch said here.
    leave(exit.to, passage, {kStopActions, kStopEffects, kStopMusic, then([] {
                                 if (CustomVar::autoPlay) CustomVar::playVoice = true;
                             })});
}
