#pragma once
// Spell the word: the picture of a shape or an object and its spoken name; the child
// drags the shuffled letter tiles from the row at the bottom onto the answer slots.
// A letter in its place earns 10 points, a wrong drop costs 2 (never below 0); a spelled
// word is praised and the next one follows a second later. After 60 s the score goes to
// the result screen.
//
// SceneGameTebakKata.cpp builds the screen and runs the words and the countdown,
// SceneGameTebakKataTouches.cpp the dragging and dropping.
#include <array>

#include "engine/base/Geometry.h"
#include "games/GameScreen.h"
#include "games/TebakKataWords.h"

namespace eng {
class Sprite;
class Touch;
}  // namespace eng

class SceneGameTebakKata : public GameScreen {
public:
    static eng::Scene* scene();
    SceneGameTebakKata();

    // Claimed always; picks up a loose tile, or replays the word on the picture frame.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Only while a tile is dragged: it follows the finger, then lands or flies home.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void playOpening() override;
    void startGame();
    void resetSoal();
    void randomIndex();
    void cekReset();
    void cekWaktu(float dt);

    void sBenar();
    void sSalah();
    void sTouch();

    static constexpr StarBand kStarLadder[] = {{1200, 5}, {600, 4}, {360, 3}, {150, 2}, {1, 1}, {0, 0}};
    static constexpr int kObjectTag = 9;
    static constexpr int kFirstTileTag = 212;

private:
    void addPictures() override;
    eng::Sprite* tile(int index) const;
    void dropOnSlot(int slot, const eng::Vec2& at);
    void sendTileHome();
    void showFeedback(const char* verdict, const char* points, const eng::Vec2& at);

    eng::Sprite* backdrop = nullptr;
    eng::Sprite* letterPanel = nullptr;
    eng::Sprite* timerPanel = nullptr;
    eng::Sprite* scorePanel = nullptr;
    eng::Sprite* pictureFrame = nullptr;
    std::array<eng::Sprite*, kMaxLetters> slotBars{};
    std::array<eng::Rect, kMaxLetters> slotRects{};

    // The current word's row; -1 before the first.
    int idSoal = -1;
    int letterCount = 0;
    std::array<int, kMaxLetters> letters{};
    std::array<eng::Vec2, kMaxLetters> homePoints{};
    // Tile i rests at tilePoints[i]; tileOrder[k] is the tile resting at homePoints[k].
    std::array<eng::Vec2, kMaxLetters> tilePoints{};
    std::array<int, kMaxLetters> tileOrder{};
    std::array<bool, kMaxLetters> tileLoose{};
    std::array<bool, kMaxLetters> slotEmpty{};
    // Tiles that have reached their slot: the word is done when the last one arrives, not
    // when it is dropped, so drops in quick succession finish the word once.
    int tilesInSlots = 0;
    bool isDragging = false;
    int dragIndex = 0;
    // Touches count: from the opening until time is up.
    bool isPlaying = false;
};
