// The gate's construction, its opening and its two ways out.
#include "shell/ScenePersetujuan.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/screen/Leaving.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "services/screen/Steps.h"

namespace {

constexpr float kUntilTouches = 0.7f;
constexpr float kFadeOut = 0.5f;
constexpr float kSlotsY = 405;
constexpr float kNamesY = 550;
// Slot and name share these x values, so each name stands above the slot that must match it.
constexpr float kSlotX[] = {287, 512, 737};
constexpr float kChoicesY = 235;
constexpr float kChoiceX[] = {232, 372, 512, 652, 792};

// The format must take exactly one int; a result longer than 63 characters is cut to fit the
// buffer.
std::string numbered(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// Every pop of the opening: a swell to full size after its delay.
void popAfter(eng::Node* node, float delay) {
    // The zero scale is set at once, not by an action, so the node stays unseen through its delay.
    node->setScale(0);
    node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(delay), eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1))}));
}

// Both the visibility and the scale are cleared, so whoever shows the button again must restore
// both, as showOpenButton and cek do.
void hide(eng::Node* button) {
    button->setVisible(false);
    button->setScale(0);
}

}  // namespace

eng::Scene* ScenePersetujuan::scene() { return sceneWithScreen<ScenePersetujuan>(); }

ScenePersetujuan::Objects ScenePersetujuan::drawTargets() {
    Objects targets{};
    // Three independent draws; only the first is repeated, until it differs from the second. Draws
    // of 4, 4, 4 may thus become 2, 4, 4, with the third left alone.
    for (int& target : targets) target = GlobalVar::getRandom(1, kObjectCount);
    while (targets[0] == targets[1]) targets[0] = GlobalVar::getRandom(1, kObjectCount);
    return targets;
}

void ScenePersetujuan::build() {
    // The draw comes before the pictures, because addPictures picks each name picture by its
    // target number.
    targetObjects = drawTargets();
    addPictures();
    playOpening();
}

// In drawing order. A slot is an empty picture until an object fills it.
void ScenePersetujuan::addPictures() {
    addPicture(this, "BackgroundNotif.jpg", {512, 384});
    addPicture(this, "PanelDialog.png", {512, 384});
    addPicture(this, "PersetujuanPanelGambar.png", {512, kSlotsY});
    title = addPicture(this, "PersetujuanTitle.png", {512, 795});
    for (int slot = 0; slot < kSlotCount; ++slot) {
        slots[slot] = eng::Sprite::create();
        slots[slot]->setPosition(kSlotX[slot], kSlotsY);
        slots[slot]->setVisible(false);
        addChild(slots[slot]);
        names[slot] = addPicture(this, numbered("PersetujuanTeks%d.png", targetObjects[slot]), {kSlotX[slot], kNamesY});
        names[slot]->setScale(0);
    }
    closeButton = addPicture(this, "ButtonClose.png", {970, 714});
    undoButton = addPicture(this, "PersetujuanButtonUndo.png", {870, kSlotsY});
    hide(undoButton);
    openButton = addPicture(this, "PersetujuanButtonBuka.png", {512, 225});
    hide(openButton);
    // Picture numbers run from 1 and indexes from 0: choices[0] shows object 1, the number that
    // choose later receives.
    for (int choice = 0; choice < kObjectCount; ++choice)
        choices[choice] = addPicture(this, numbered("PersetujuanPilihan%d.png", choice + 1),
                                     {kChoiceX[choice], kChoicesY});
}

// Touches come back at 0.7 s, while the last buttons are still popping in.
void ScenePersetujuan::playOpening() {
    LumoAudio::playMainTheme();
    isFreeze = true;
    // The five choices start at 0.5, 0.6, 0.7, 0.8 and 0.9 s, so the last reaches full size at 1.4
    // s; the names start at 1.2, 1.4 and 1.6 s and end at 2.1 s.
    for (int choice = 0; choice < kObjectCount; ++choice) popAfter(choices[choice], 0.5f + 0.1f * choice);
    popAfter(closeButton, 1.0f);
    for (int slot = 0; slot < kSlotCount; ++slot) popAfter(names[slot], 1.2f + 0.2f * slot);
    // The move is relative: from y 795 the title drops to 655, so changing its starting place in
    // addPictures also shifts where it lands.
    title->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5f), eng::EaseBounceOut::create(eng::MoveBy::create(1, {0, -140}))}));
    runAction(afterDelay(kUntilTouches, [this] { unfreeze(); }));
}

void ScenePersetujuan::unfreeze() { isFreeze = false; }

void ScenePersetujuan::ButtonCloseCallback() {
    // The target must be set before playClosing, which reaches afterClosing and reads it in the
    // same call.
    closeTarget = kToMenu;
    playClosing();
}

void ScenePersetujuan::ButtonOpenCallback() {
    closeTarget = kToSettings;
    playClosing();
}

void ScenePersetujuan::playClosing() {
    isFreeze = true;
    afterClosing();
}

// The music plays on; the press sounds over the fade, after the gate's effects have stopped.
// Toward a screen not built yet the gate stays and answers again.
void ScenePersetujuan::afterClosing() {
    if (!leave(closeTarget == kToSettings ? Destination::Settings : Destination::Menu, Passage::fade(kFadeOut),
               {kStopActions, kStopEffects, then([this] { playSound(kTouchSound); })}))
        unfreeze();
}

// The open button and the choices share one area, so exactly one group has a scale above zero. An
// undo after a match brings the choices back through cek.
void ScenePersetujuan::showOpenButton(bool shown) {
    openButton->setVisible(shown);
    openButton->setScale(shown ? 1 : 0);
    for (eng::Sprite* choice : choices) choice->setScale(shown ? 0 : 1);
}
