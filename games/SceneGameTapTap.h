#pragma once
// Tap the monkey: eleven bushes in three rows; one character at a time rises behind a
// bush, stays up a moment and sinks back, the monkey two times in three, otherwise his
// friend. The monkey earns 20 points, the friend costs 5 (never below 0); they come
// faster as the 90 s run out, and then the score goes to the result screen.
#include <array>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Animation.h"
#include "games/GameScreen.h"

namespace eng {
class Sprite;
class Touch;
}  // namespace eng

class SceneGameTapTap : public GameScreen {
public:
    static eng::Scene* scene();
    SceneGameTapTap();

    // Claimed always; counts hits once play has started and until time is up.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void playOpening() override;
    void sMulai();
    void startGame();
    void generateSoal();
    void updateTimer(float dt);

    static constexpr StarBand kStarLadder[] = {{400, 5}, {200, 4}, {120, 3}, {50, 2}, {1, 1}, {0, 0}};
    // The pace of an appearance by the seconds left when it starts: the first row whose
    // bound they do not pass.
    struct Pace {
        int upToSecondsLeft;
        float riseTime;
        float stayTime;
    };
    static constexpr Pace kPaces[] = {{25, 0.3f, 0.4f}, {60, 0.4f, 0.8f}, {90, 0.5f, 1.0f}};
    static const Pace& paceFor(int secondsLeft);
    static constexpr int kHoleCount = 11;
    static const std::array<eng::Vec2, kHoleCount> kHoles;

private:
    // A character, and the look it shows when hit (kept for the life of the screen).
    // Its tag 1 marks it live: a tap on it counts, once an appearance.
    struct Character {
        eng::Sprite* sprite = nullptr;
        eng::RefPtr<eng::Animation> hitAnimation;
        const char* sheet = nullptr;
    };
    void addPictures() override;
    Character addCharacter(const char* sheet, const eng::Vec2& at);
    bool hit(Character& character, const eng::Vec2& at, const char* sound, int points);
    void timeUp();

    eng::Sprite* backdrop = nullptr;
    eng::Sprite* scorePanel = nullptr;
    eng::Sprite* timerPanel = nullptr;
    eng::Sprite* helpPicture = nullptr;
    std::array<eng::Sprite*, kHoleCount> bushes{};
    Character monkey;
    Character monkeyFriend;
    const char* hitSound = "sfx/star";
    const char* missSound = "sfx/wrong";

    int holeIndex = 0;
    float riseTime = 0.5f;
    float stayTime = 1.0f;
};
