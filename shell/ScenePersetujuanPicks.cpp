// The gate's touches: the choices fill the slots from the left, undo empties them from
// the right, close and open leave.
#include <cstdio>
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "services/LumoRes.h"
#include "services/screen/HitTest.h"
#include "services/screen/PressBounce.h"
#include "shell/ScenePersetujuan.h"

namespace {

// Where the undo button rests between its bounces.
const float kUndoScale = bounces::kGateUndo.steps.back().scale;

// The gate's buttons act after their bounce.
eng::FiniteTimeAction* buttonBounce(std::function<void()> step) {
    return PressBounce::create(std::move(step), bounces::kGatePress);
}

}  // namespace

bool ScenePersetujuan::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (isFreeze) return false;
    const eng::Vec2 at = touch->getLocation();
    if (canChoose) pressChoiceAt(at);
    pressButtonAt(at);
    return true;
}

// Freezes like a touch on close: a second back press during the bounce does nothing.
void ScenePersetujuan::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK && !isFreeze) pressClose();
}

// The first choice under the finger wins: overlapping choices must not bounce together,
// or two picks could arrive for one free slot.
void ScenePersetujuan::pressChoiceAt(const eng::Vec2& at) {
    for (int choice = 0; choice < kObjectCount; ++choice) {
        if (!readyChoose[choice] || !isTouched(choices[choice], at)) continue;
        readyChoose[choice] = false;
        canChoose = false;
        const int object = choice + 1;
        choices[choice]->runAction(buttonBounce([this, object] { choose(object); }));
        return;
    }
}

// Undo counts only while a slot is filled, open only while the picks match.
void ScenePersetujuan::pressButtonAt(const eng::Vec2& at) {
    if (isTouched(closeButton, at)) {
        pressClose();
    } else if (undoButton->isVisible() && isTouched(undoButton, at)) {
        isFreeze = true;
        undoButton->runAction(PressBounce::create(
            [this] {
                ButtonUndoCallback();
                unfreeze();
            },
            bounces::kGateUndo));
    } else if (openButton->isVisible() && canLeaveFor(Destination::Settings) && isTouched(openButton, at)) {
        isFreeze = true;
        takeWayOut();
        openButton->runAction(buttonBounce([this] { ButtonOpenCallback(); }));
    }
}

void ScenePersetujuan::pressClose() {
    isFreeze = true;
    takeWayOut();
    closeButton->runAction(buttonBounce([this] { ButtonCloseCallback(); }));
}

// The same object may fill more than one slot. With every slot filled a pick has no
// place to go and is dropped.
void ScenePersetujuan::choose(int object) {
    readyChoose[object - 1] = true;
    if (pickCount >= kSlotCount) return;
    playSound(kTouchSound);
    canChoose = true;
    eng::Sprite* slot = slots[pickCount];
    pickedObjects[pickCount] = object;
    slot->setVisible(true);
    ++pickCount;
    char path[64];
    std::snprintf(path, sizeof path, "gfx/PersetujuanObject%d.png", object);
    if (!slot->initWithFile(path)) LumoRes::reportMissing(path);
    cek();
}

void ScenePersetujuan::ButtonUndoCallback() {
    if (pickCount == 0) return;
    playSound(kTouchSound);
    --pickCount;
    slots[pickCount]->setVisible(false);
    pickedObjects[pickCount] = -1;
    if (pickCount == 0) undoButton->setScale(0);
    cek();
}

// Scales change at once.
void ScenePersetujuan::cek() {
    if (pickCount == 0) {
        undoButton->setVisible(false);
    } else {
        undoButton->setVisible(true);
        undoButton->setScale(kUndoScale);
        canChoose = pickCount < kSlotCount;
    }
    showOpenButton(picksMatch());
}
