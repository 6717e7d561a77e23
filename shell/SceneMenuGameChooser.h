#pragma once
// The game chooser: four game buttons; a touch on one leaves for that game.
#include <array>

#include "shell/MenuPanel.h"

class GameChooser : public Chooser {
public:
    // Its hand-over waits on the main panel's play button.
    GameChooser(SceneMenu& menu, eng::Node* playButton);

    void open() override;
    bool touchBegan(const eng::Vec2& at) override;
    bool touchEnded(const eng::Vec2& at) override;

private:
    // Game 1 to 4, in the map's order of the games.
    std::array<eng::Sprite*, Destinations::kGameCount> buttons{};
};
