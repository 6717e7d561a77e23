#pragma once
// The parental gate in front of the settings panel. It names three objects, drawn from
// five, as three name pictures in a row; the grown-up places the matching objects into
// three slots in the same order with five choice buttons (slots fill from the left, undo
// empties them from the right). While the slots match the names, an open button in the
// choices' place leads to the settings panel; close and the back key lead to the hub.
// The hub's theme plays on through the gate.
//
// ScenePersetujuan.cpp builds the screen and runs its opening and closing;
// ScenePersetujuanPicks.cpp takes the touches, the picks and the undo.
#include <array>

#include "engine/base/Geometry.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "services/screen/Screen.h"

namespace eng {
class Event;
class Sprite;
class Touch;
}  // namespace eng

class ScenePersetujuan : public Screen {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kObjectCount = 5;
    // Object numbers 1..5 in slot order; -1 for an empty slot.
    using Objects = std::array<int, kSlotCount>;

    static eng::Scene* scene();
    // The first two always differ; the third is drawn once, on its own, and may repeat
    // either of them.
    static Objects drawTargets();
    std::string screenName() const override { return "ScenePersetujuan"; }
    void build() override;

    // Claimed unless the gate is frozen. A choice's press leaves the gate unfrozen, so
    // close and undo still answer while it bounces.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The back key presses close.
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void playOpening();
    // Touches and the back key count again: at the end of the opening and of undo's bounce.
    void unfreeze();
    void playClosing();
    void afterClosing();
    // Brings the undo and open buttons and the choices in step with the slots.
    void cek();

    // At the end of a choice's bounce: object 1..5 goes into the leftmost empty slot.
    void choose(int object);
    // Empties the rightmost filled slot.
    void ButtonUndoCallback();
    void ButtonCloseCallback();
    void ButtonOpenCallback();

private:
    enum CloseTarget { kToMenu = 0, kToSettings = 1 };

    void addPictures();
    void pressChoiceAt(const eng::Vec2& at);
    void pressButtonAt(const eng::Vec2& at);
    void pressClose();
    bool picksMatch() const { return pickedObjects == targetObjects; }
    void showOpenButton(bool shown);

    // No touch and no back key: during the opening, the undo's bounce and on the way out.
    bool isFreeze = true;
    int closeTarget = kToMenu;
    Objects targetObjects{};
    Objects pickedObjects{-1, -1, -1};
    // Filled slots, from the left.
    int pickCount = 0;
    // The choices take touches: not while one bounces, nor with every slot filled.
    bool canChoose = true;
    // A choice may start its press; false while its press runs. Index 0 is choice A.
    std::array<bool, kObjectCount> readyChoose{true, true, true, true, true};

    eng::Sprite* title = nullptr;
    std::array<eng::Sprite*, kSlotCount> slots{};
    std::array<eng::Sprite*, kSlotCount> names{};
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* undoButton = nullptr;
    eng::Sprite* openButton = nullptr;
    std::array<eng::Sprite*, kObjectCount> choices{};
};
