// Dragging the letter tiles onto the answer slots.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "games/SceneGameTebakKata.h"
#include "services/LumoRes.h"
#include "services/screen/HitTest.h"

namespace {

constexpr int kRightPoints = 10;
constexpr int kWrongPoints = 2;
constexpr float kToSlotTime = 0.2f;
constexpr float kHomeTime = 0.3f;
constexpr int kDraggedZOrder = 1;
constexpr int kFeedbackZOrder = 2;

eng::Vec2 slotCentre(const eng::Rect& slot) { return {slot.getMidX(), slot.getMidY()}; }

}  // namespace

// Where loose tiles overlap, the last one hit is the one dragged. A tile picked up while
// it still moves (rising, flying home) stops, so that it follows the finger alone.
bool SceneGameTebakKata::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isPlaying) return true;
    const eng::Vec2 at = touch->getLocation();
    if (isTouched(pictureFrame, at)) {
        if (idSoal >= 0) playSound(kWords[static_cast<size_t>(idSoal)].soundName);
        return true;
    }
    for (int i = 0; i < letterCount; ++i) {
        eng::Sprite* letter = tile(i);
        if (!letter || !tileLoose[i] || !isTouched(letter, at)) continue;
        isDragging = true;
        dragIndex = i;
        sTouch();
        letter->setLocalZOrder(kDraggedZOrder);
    }
    if (isDragging) tile(dragIndex)->stopAllActions();
    return true;
}

void SceneGameTebakKata::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isDragging) return;
    if (eng::Sprite* letter = tile(dragIndex)) letter->setPosition(touch->getLocation());
}

// Only the current word's slots take a tile; anywhere else it flies home silently.
void SceneGameTebakKata::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!isDragging) return;
    isDragging = false;
    const eng::Vec2 at = touch->getLocation();
    for (int i = 0; i < letterCount; ++i) {
        if (slotRects[i].containsPoint(at)) return dropOnSlot(i, at);
    }
    sendTileHome();
}

// Any tile of the slot's letter fits it, while the slot is empty.
void SceneGameTebakKata::dropOnSlot(int slot, const eng::Vec2& at) {
    eng::Sprite* letter = tile(dragIndex);
    if (letters[slot] == letters[dragIndex] && slotEmpty[slot]) {
        tileLoose[dragIndex] = false;
        slotEmpty[slot] = false;
        sBenar();
        skor += kRightPoints;
        showScore();
        if (letter)
            letter->runAction(eng::Sequence::create({eng::MoveTo::create(kToSlotTime, slotCentre(slotRects[slot])),
                                                     eng::CallFunc::create([this] { cekReset(); })}));
        showFeedback("Benar.png", "PoinPlus10.png", at);
        return;
    }
    skor = std::max(0, skor - kWrongPoints);
    sSalah();
    showScore();
    sendTileHome();
    showFeedback("Salah.png", "PoinMinus2.png", at);
}

void SceneGameTebakKata::sendTileHome() {
    if (eng::Sprite* letter = tile(dragIndex)) letter->runAction(eng::MoveTo::create(kHomeTime, tilePoints[dragIndex]));
}

// The verdict swells and shrinks, the points jump up; both then take themselves off.
void SceneGameTebakKata::showFeedback(const char* verdict, const char* points, const eng::Vec2& at) {
    eng::Sprite* verdictPicture = LumoRes::createSprite(verdict, false);
    verdictPicture->setPosition(at);
    addChild(verdictPicture, kFeedbackZOrder);
    verdictPicture->runAction(
        eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.3f), eng::ScaleTo::create(0.2f, 0.73f),
                               eng::DelayTime::create(0.2f), eng::RemoveSelf::create()}));
    eng::Sprite* pointsPicture = LumoRes::createSprite(points, false);
    pointsPicture->setPosition(at);
    addChild(pointsPicture, kFeedbackZOrder);
    pointsPicture->runAction(
        eng::Sequence::create({eng::JumpBy::create(0.5f, {0, 40}, 20, 1), eng::RemoveSelf::create()}));
}
