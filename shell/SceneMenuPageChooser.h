#pragma once
// The page chooser: a preview of every story page on a 3 x 3 grid, the selected one
// pulsing between two turning glows, and the two reading modes that open it.
#include <array>
#include <vector>

#include "shell/MenuPanel.h"

class PageChooser : public Chooser {
public:
    // Its hand-over waits on the main panel's stories button.
    PageChooser(SceneMenu& menu, eng::Node* storiesButton);

    // The preview of that index (page index + 1) pulses, the glows behind it; any other
    // index changes nothing.
    void select(int index);
    // The glows turn for ever, each its own way.
    void turnGlows();

    void open() override;
    bool touchBegan(const eng::Vec2& at) override;
    bool touchEnded(const eng::Vec2& at) override;

private:
    void chooseReadingMode(bool automatic);

    std::array<eng::Sprite*, 2> glows{};
    eng::Sprite* automaticReadingButton = nullptr;
    eng::Sprite* readAloneButton = nullptr;
    // One a story page, index 0 for page 1.
    std::vector<eng::Sprite*> previews;
    int selected = 0;
};
