#pragma once
// The exit dialog, which only the back key opens: the rating page, the exit screen and
// the close button.
#include "shell/MenuPanel.h"

class ExitDialog : public MenuPanel {
public:
    explicit ExitDialog(SceneMenu& menu);

    void open() override;
    bool touchBegan(const eng::Vec2& at) override;
    bool touchEnded(const eng::Vec2& at) override;

private:
    eng::Sprite* settingStrip = nullptr;
    eng::Sprite* reviewButton = nullptr;
    eng::Sprite* exitButton = nullptr;
};
