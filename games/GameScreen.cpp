/*
 * Carries a game from its building to its leaving. build starts the clock and has the game add its
 * pictures and opening; countSecond then runs the time down. Home and time-up both have to win
 * takeWayOut before they set closeTarget, from which afterClosing picks the destination, the
 * passage and the closing steps.
 */
#include "games/GameScreen.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "games/GameTexts.h"
#include "services/GlobalVar.h"
#include "services/LumoRes.h"

namespace {

eng::Label* addPanelLabel(eng::Node* panel, const std::string& text, eng::TextHAlignment alignment,
                          const eng::Vec2& at) {
    eng::Label* label = eng::Label::createWithTTF(text, "fonts/MarkerFelt.ttf", 40, eng::Size(120, 96), alignment,
                                                  eng::TextVAlignment::CENTER);
    label->setColor(eng::Color3B::BLACK);
    label->setPosition(at);
    panel->addChild(label);
    return label;
}

}  // namespace

void GameScreen::build() {
    // Set before addPictures, where a game may call addTimerLabel, which shows waktu.
    waktu = rules.seconds;
    addPictures();
    addHomeButton();
    playOpening();
}

void GameScreen::addHomeButton() {
    btnHome = LumoRes::createButton(
        "ButtonHome.png", [this](eng::Ref* sender) { defaultButtonCallback(sender); }, 0, false);
    btnHome->setPosition(rules.homeAt);
    eng::Menu* menu = eng::Menu::create({btnHome});
    menu->setPosition(0, 0);
    addChild(menu, 1);
}

void GameScreen::addTimerLabel(eng::Node* panel) {
    timerLabel = addPanelLabel(panel, timerText(waktu), eng::TextHAlignment::LEFT, {135, 30});
}

void GameScreen::addScoreLabel(eng::Node* panel) {
    scoreLabel = addPanelLabel(panel, scoreText(0), eng::TextHAlignment::RIGHT, {115, 30});
}

void GameScreen::showScore() { scoreLabel->setString(scoreText(skor)); }

void GameScreen::countSecond() {
    --waktu;
    // With tickingFrom at 9, the first tick comes as 10 turns to 9 and the last at 0: ten in all.
    if (waktu <= rules.tickingFrom) playSound(rules.tickSound);
    timerLabel->setString(timerText(waktu));
}

bool GameScreen::takeTimeUp() {
    if (!takeWayOut()) return false;
    closeTarget = kToResult;
    return true;
}

// The game goes on during the bounce.
void GameScreen::defaultButtonCallback(eng::Ref* sender) {
    // The sender is tested first, so another sender does not use up the way out.
    if (sender != btnHome || !takeWayOut()) return;
    closeTarget = kToMenu;
    pressWithSound(btnHome, [this] { afterClosing(); });
}

void GameScreen::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) defaultButtonCallback(btnHome);
}

// The time-up ring plays on into the result screen.
void GameScreen::afterClosing() {
    const bool toResult = closeTarget == kToResult;
    // A copy, so rules.closing stays unchanged. The ring is appended after the stops; played
    // before kStopEffects, it would be cut off.
    Closing closing = rules.closing;
    if (toResult)
        closing.push_back(then([this] {
            playSound("sfx/timering");
            handOverResult();
        }));
    leave(toResult ? Destination::Result : Destination::Menu, toResult ? rules.toResult : rules.home, closing);
}

// The result screen reads these four, in this order of writing.
void GameScreen::handOverResult() const {
    GlobalVar::resultsType = 1;
    GlobalVar::resultsGame = rules.number;
    GlobalVar::resultsScore = skor;
    GlobalVar::resultsStar = starsFor(rules.ladder, skor);
}
