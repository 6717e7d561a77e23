#pragma once
// After every game: which game was played, its stars popping in one by one with their
// sounds, the spoken verdict of the star count, the score, and two buttons: the same game
// again, or home. Everything it shows comes from GlobalVar's result values, which the
// game has just written; it writes none of them. It leaves through the map of
// destinations, after asking for a full-screen ad.
#include <array>

#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "services/screen/Screen.h"

namespace eng {
class Event;
class Label;
class Sprite;
class Touch;
}  // namespace eng

class SceneResult : public Screen {
public:
    static eng::Scene* scene();
    std::string screenName() const override { return "SceneResult"; }
    void build() override;

    // The two buttons, each only at its full size; always claimed.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The back key goes home at once, stars or not.
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void playOpening();
    void showFinal();
    void afterClosing();
    void sStar();
    void sStarAll();

    static constexpr int kMaxStars = 5;

private:
    void addPictures();
    void press(eng::Sprite* button, int target);

    eng::Sprite* playAgainButton = nullptr;
    eng::Sprite* menuButton = nullptr;
    std::array<eng::Sprite*, 4> gamePictures{};
    std::array<eng::Sprite*, kMaxStars> goldStars{};
    std::array<eng::Sprite*, kMaxStars> resultPictures{};
    eng::Label* scoreLabel = nullptr;
    // 0 home, 1 to 4 the game of that number again (GlobalVar::resultsGame's numbering).
    int closeTarget = 0;
};
