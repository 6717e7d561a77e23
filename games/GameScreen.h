#pragma once
// What the games share: the Home button (the back key acts like it), the score and timer
// labels of their panels, the one-second countdown whose last ten seconds tick, and the
// way out: home through a fade, or at time-up the result handed to the result screen
// through the game's own tiled fade. The first way out wins.
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "games/StarLadder.h"
#include "services/screen/Screen.h"

namespace eng {
class Event;
class Label;
class MenuItemSprite;
class Ref;
}  // namespace eng

class GameScreen : public Screen {
public:
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void defaultButtonCallback(eng::Ref* sender);
    // Stops what the game stops on leaving, in its order, then leaves by closeTarget.
    void afterClosing();

    // closeTarget: 0 home, 1 the result screen.
    static constexpr int kToMenu = 0;
    static constexpr int kToResult = 1;

    std::string screenName() const final { return rules.screenName; }

protected:
    struct Rules {
        const char* screenName;              // as the trace shows the game
        const char* reportedName = nullptr;  // when the game is reported by another name
        int number;                          // GlobalVar::resultsGame's numbering
        int seconds;                         // the countdown's start
        StarLadder ladder;
        Passage toResult;  // the game's own tiled fade
        const char* tickSound = "sfx/timetick";
        int tickingFrom = 9;  // seconds left
        eng::Vec2 homeAt = {50, 718};
        Passage home = Passage::fade(1);
        // Whatever is not stopped runs on through the passage, silent.
        Closing closing = {kStopEffects, kStopMusic, kStopActions};
    };
    explicit GameScreen(const Rules& gameRules) : rules(gameRules) {}

    // The game's pictures in drawing order (the Home button comes over them), then its
    // opening: the music, the title, the first round.
    virtual void addPictures() = 0;
    virtual void playOpening() = 0;

    // The time left (waktu) sits left in its panel, the score right in its own.
    void addTimerLabel(eng::Node* panel);
    void addScoreLabel(eng::Node* panel);
    // The score with at least four digits ("0020").
    void showScore();
    // One second less, shown; the last seconds tick.
    void countSecond();
    // Time is up: true when the result is to be handed over (Home was not pressed first).
    bool takeTimeUp();

    int closeTarget = kToMenu;
    int skor = 0;
    int waktu = 0;
    eng::MenuItemSprite* btnHome = nullptr;
    eng::Label* timerLabel = nullptr;
    eng::Label* scoreLabel = nullptr;

private:
    std::string analyticsName() const final { return rules.reportedName ? rules.reportedName : rules.screenName; }
    void build() final;
    void addHomeButton();
    void handOverResult() const;

    Rules rules;
};
