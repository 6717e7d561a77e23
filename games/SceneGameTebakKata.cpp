/*
 * Builds the spelling screen and drives it from word to word against a 60 s countdown. After the
 * opening delay the timer starts and the first word is laid out; each tile that lands calls back
 * here, and the last one brings on the next word. The per-word arrays are shared with the dragging
 * code, which reads the rest points and marks tiles and slots as used. They are refilled for each
 * word, so letterCount has to be set before the shuffle and before the tiles are made.
 */
#include "games/SceneGameTebakKata.h"

#include <cstdlib>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"
#include "services/screen/Steps.h"

namespace {

constexpr int kSeconds = 60;
constexpr float kOpening = 1.7f;
const eng::Vec2 kPicture{153, 440};
constexpr float kTileRowY = 185;
// Tiles come up from this far below their row.
constexpr float kTileRise = 250;
constexpr float kTileRiseTime = 0.3f;
constexpr float kTileRiseGap = 0.2f;
constexpr float kNextWordPause = 1;

eng::Vec2 barPoint(int i) { return {347.0f + 79.0f * static_cast<float>(i), 309}; }
// The drop area is centred on its bar: slot 0 spans x 308 to 386, middle 347, the x of
// barPoint(0). Slot 1 starts at 387, so neighbours do not overlap and a drop matches one slot at
// most.
eng::Rect slotRect(int i) { return {308.0f + 79.0f * static_cast<float>(i), 300, 78, 100}; }

}  // namespace

eng::Scene* SceneGameTebakKata::scene() { return sceneWithScreen<SceneGameTebakKata>(); }

SceneGameTebakKata::SceneGameTebakKata()
    : GameScreen({.screenName = "SceneGameTebakKata",
                  .reportedName = "SceneGameTebakkata",
                  .number = 1,
                  .seconds = kSeconds,
                  .ladder = kStarLadder,
                  .toResult = Passage::tiles(Passage::Tiles::TowardBottomLeft, 1)}) {}

// In drawing order; each word's picture and tiles come over all of these.
void SceneGameTebakKata::addPictures() {
    backdrop = addPicture(this, "BackgroundMenu.jpg", {512, 384});
    letterPanel = addPicture(this, "SceneGameTebakKata/TebakPanelHuruf.png", {512, kTileRowY});
    timerPanel = addPicture(this, "PanelTimer.png", {524, 719});
    scorePanel = addPicture(this, "PanelScore.png", {856, 719});
    pictureFrame = addPicture(this, "SceneGameTebakKata/TebakKataPanelGambar.png", kPicture);
    addTimerLabel(timerPanel);
    addScoreLabel(scorePanel);
    // Bars and drop areas are made once for the longest word and stay hidden; resetSoal shows as
    // many as the word has letters.
    for (int i = 0; i < kMaxLetters; ++i) {
        const char* bar = i % 2 == 0 ? "SceneGameTebakKata/TebakKataBarHuruf01.png"
                                     : "SceneGameTebakKata/TebakKataBarHuruf02.png";
        slotBars[i] = addPicture(this, bar, barPoint(i));
        slotBars[i]->setVisible(false);
        slotRects[i] = slotRect(i);
    }
}

void SceneGameTebakKata::playOpening() {
    if (LumoAudio::isMusicEnabled()) LumoAudio::playBackgroundMusic("sfx/theme_play", true);
    playSound("sfx/title_bermain_tebak_kata");
    // No row is -1, so the first draw is accepted at once. Until then a tap on the picture frame
    // plays nothing, and letterCount 0 leaves no tile to pick up, although touches already count.
    idSoal = -1;
    isPlaying = true;
    runAction(afterDelay(kOpening, [this] { startGame(); }));
}

void SceneGameTebakKata::startGame() {
    schedule([this](float dt) { cekWaktu(dt); }, 1.0f, "cekWaktu");
    resetSoal();
}

// A word other than the last one, its picture popping in, its tiles shuffled over the
// row and rising into it from the left, 0.2 s apart.
void SceneGameTebakKata::resetSoal() {
    int row = 0;
    // Draws again while the row repeats, so kWords needs at least two rows or this would not end
    // on the second word.
    do row = std::rand() % static_cast<int>(kWords.size());
    while (row == idSoal);
    idSoal = row;
    const WordEntry& word = kWords[static_cast<size_t>(row)];
    playSound(word.soundName);
    letterCount = word.letterCount();
    for (int k = 0; k < letterCount; ++k) {
        letters[k] = letterCode(word.word[static_cast<size_t>(k)]);
        // The x must not be 0, because randomIndex reads 0 as a free place.
        homePoints[k] = {word.firstX + static_cast<float>(k) * word.step, kTileRowY};
    }

    for (eng::Sprite* bar : slotBars) bar->setVisible(false);
    tileLoose.fill(true);
    slotEmpty.fill(true);
    tilesInSlots = 0;

    removeChildByTag(kObjectTag);
    eng::Sprite* object = spriteFromPath(word.pictureName);
    object->setTag(kObjectTag);
    object->setScale(0);
    object->setPosition(kPicture);
    object->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.4f, 1)));
    addChild(object);

    // Runs over the longest possible word, not letterCount, which already belongs to the new word:
    // the previous one may have had more tiles.
    for (int tag = kFirstTileTag; tag <= kFirstTileTag + kMaxLetters; ++tag) removeChildByTag(tag);
    randomIndex();
    for (int i = 0; i < letterCount; ++i) {
        eng::Sprite* letter = spriteFromPath(tilePicture(letters[i]));
        letter->setTag(kFirstTileTag + i);
        letter->setPosition(tilePoints[i].x, tilePoints[i].y - kTileRise);
        addChild(letter);
        slotBars[i]->setVisible(true);
    }
    // Goes by place, not by tile index, to rise from left to right: with tileOrder[0] == 2, tile 2
    // starts first, and the tile at the third place waits 0.4 s.
    for (int k = 0; k < letterCount; ++k)
        tile(tileOrder[k])
            ->runAction(eng::Sequence::create({eng::DelayTime::create(kTileRiseGap * static_cast<float>(k)),
                                               eng::JumpBy::create(kTileRiseTime, {0, kTileRise}, 30, 1)}));
}

// A random permutation of the tiles over the home points: the letters keep the word's
// order, only their places in the row are mixed.
void SceneGameTebakKata::randomIndex() {
    // An x of 0 marks a tile without a place yet; points left from the last word would make the
    // search below skip tiles or never end.
    for (int i = 0; i < letterCount; ++i) tilePoints[i] = {0, 0};
    for (int k = 0; k < letterCount; ++k) {
        int r = 0;
        // With three letters, drawing 2 for k = 0 puts the word's third letter at the leftmost
        // place; a later 2 is drawn again.
        do r = std::rand() % letterCount;
        while (tilePoints[r].x != 0);
        tilePoints[r] = homePoints[k];
        tileOrder[k] = r;
    }
}

// As each tile reaches its slot: the praise and the next word once the last one is there.
// The countdown goes on through the pause.
void SceneGameTebakKata::cekReset() {
    ++tilesInSlots;
    if (tilesInSlots < letterCount) return;
    playSound("sfx/true" + std::to_string(GlobalVar::getRandom(1, 4)));
    runAction(afterDelay(kNextWordPause, [this] { resetSoal(); }));
}

void SceneGameTebakKata::cekWaktu(float) {
    countSecond();
    if (waktu > 0) return;
    // Stops further pick-ups before the score is handed over.
    isPlaying = false;
    unschedule("cekWaktu");
    if (takeTimeUp()) afterClosing();
}

// Looked up by tag at each use, since the tiles are replaced with every word; the dragging code
// checks for null.
eng::Sprite* SceneGameTebakKata::tile(int index) const { return getChildByTag<eng::Sprite*>(kFirstTileTag + index); }

void SceneGameTebakKata::sBenar() { playSound("sfx/star"); }
void SceneGameTebakKata::sSalah() { playSound("sfx/wrong"); }
void SceneGameTebakKata::sTouch() { playSound(kTouchSound); }
