#pragma once
// The panel for parents behind the gate: Close back to the hub, and five buttons that
// lead out of the app: rate the app, more apps, mail to the maker (the Java layer's
// pages), the maker's social page and its sticker set in a sticker store (the system
// browser). It changes no setting; the hub's theme plays on through it.
//
// SceneSetting.cpp builds the panel; SceneSettingButtons.cpp runs its entrance, its
// buttons and its way out.
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "services/screen/Screen.h"

namespace eng {
class Event;
class Menu;
class MenuItemSprite;
class Ref;
class Sprite;
class Touch;
}  // namespace eng

class SceneSetting : public Screen {
public:
    static eng::Scene* scene();
    std::string screenName() const override { return "SceneSetting"; }
    void build() override;

    // Claimed while the panel takes presses; the menu above the layer sees them first.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The back key presses Close.
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Each does nothing during the entrance and once the panel is closing. The five ways
    // out of the app may be pressed again at any time, and each press acts.
    virtual void ButtonCloseCallback(eng::Ref* sender);
    virtual void ButtonRateCallback(eng::Ref* sender);
    virtual void ButtonMoreCallback(eng::Ref* sender);
    virtual void ButtonMailCallback(eng::Ref* sender);
    virtual void ButtonFacebookCallback(eng::Ref* sender);
    virtual void ButtonGetStickerCallback(eng::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();

    void rate();
    void more();
    void mail();
    void fb();
    void getsticker();

private:
    enum CloseTarget { kToMenu = 0 };

    void addPictures();
    void addButtons();
    void addBadges();
    // The touch sound and the bounce, then the action.
    void pressOutward(eng::MenuItemSprite* button, void (SceneSetting::*action)());

    // No button answers: during the entrance (1 s) and from Close on.
    bool isFreeze = false;
    int closeTarget = kToMenu;

    eng::Sprite* stickerPicture = nullptr;
    eng::Sprite* buttonPanel = nullptr;
    eng::MenuItemSprite* closeButton = nullptr;
    eng::MenuItemSprite* rateButton = nullptr;
    eng::MenuItemSprite* moreButton = nullptr;
    eng::MenuItemSprite* mailButton = nullptr;
    eng::MenuItemSprite* facebookButton = nullptr;
    eng::MenuItemSprite* getStickerButton = nullptr;
    eng::Menu* menu = nullptr;
};
