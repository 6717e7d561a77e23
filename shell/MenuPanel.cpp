/*
 * Slides a panel's backdrop over the hub and back, and gives the panels their shared close and
 * hand-over steps. Sounds, presses and the way out are passed on to the hub, whose state decides.
 * Both slides are relative moves, so open and close must alternate or the backdrop ends up off its
 * place.
 */
#include "shell/MenuPanel.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/screen/HitTest.h"
#include "services/screen/Pictures.h"
#include "services/screen/Steps.h"
#include "shell/SceneMenu.h"

namespace {
constexpr float kTravel = 768;
const eng::Vec2 kClosePlace{970, 714};
// The hub leaves this long after a page or a game is chosen.
constexpr float kHandOverDelay = 0.5f;

eng::Sprite* parkedBackdrop() {
    eng::Sprite* backdrop = LumoRes::createSprite("BackgroundNotif.jpg", false);
    // With a visible height of 768 the centre is parked at 1152, and open's move by 768 brings it
    // to 384.
    backdrop->setPosition(512, 1.5f * eng::Director::getInstance()->getVisibleSize().height);
    return backdrop;
}

// A chooser's frame, and above it its title (returned).
eng::Sprite* addFrameAndTitle(eng::Sprite* backdrop, const std::string& titlePicture) {
    addPicture(backdrop, "PanelPilihHalaman.png", {512, 384});
    return addPicture(backdrop, titlePicture, {512, 705});
}

}  // namespace

MenuPanel::MenuPanel(SceneMenu& menu) : hub(menu), backdrop(parkedBackdrop()) { hub.addChild(backdrop, kZOrder); }

void MenuPanel::open() { backdrop->runAction(eng::EaseBounceOut::create(eng::MoveBy::create(1, {0, -kTravel}))); }

void MenuPanel::close() { backdrop->runAction(eng::EaseOut::create(eng::MoveBy::create(0.8f, {0, kTravel}), 0.5f)); }

void MenuPanel::addCloseButton() { closeButton = addPicture(backdrop, "ButtonClose.png", kClosePlace); }

bool MenuPanel::closesOnTouchEnded(const eng::Vec2& at) {
    if (!isTouched(closeButton, at)) return false;
    // The touches change hands at once, while the backdrop still has 0.8 s to travel.
    hub.changeBtnAktif(SceneMenu::kMainPanel);
    close();
    return true;
}

void MenuPanel::playSound(const std::string& name) const { hub.playSound(name); }

void MenuPanel::press(eng::Node* button) const { hub.pressWithSound(button); }

bool MenuPanel::wayOutTaken() const { return hub.wayOutTaken(); }

bool MenuPanel::canLeaveFor(Destination screen) const { return hub.canLeaveFor(screen); }

bool MenuPanel::takeWayOut() { return hub.takeWayOut(); }

// The base is constructed first, so backdrop exists when the frame and title are added to it.
Chooser::Chooser(SceneMenu& menu, eng::Node* openedBy, const std::string& titlePicture)
    : MenuPanel(menu), title(addFrameAndTitle(backdrop, titlePicture)), opener(openedBy) {}

bool Chooser::pressesClose(const eng::Vec2& at) {
    // Answers the press only; the panel goes up in closesOnTouchEnded.
    if (!isTouched(closeButton, at)) return false;
    hub.bTitleEnd();
    LumoAudio::stopAllEffects();
    press(closeButton);
    return true;
}

std::string Chooser::numberedPicture(const char* format, int number) {
    // Longer names are cut at 31 characters; "PreviewScene%d.png" with 12 takes 18.
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

void Chooser::handOverTo(Destination screen) {
    hub.handOverTo = screen;
    // The step holds the hub's address, not this chooser's, and handOverTo is already set when it
    // runs.
    opener->runAction(afterDelay(kHandOverDelay, [menu = &hub] { menu->afterClosing(); }));
}
