#pragma once
// The hub of the app. Its main panel offers the play and stories buttons, the button for
// parents, the more-apps button, the music switch and the title and characters to tap;
// three panels slide down over it: the game chooser, the page chooser and the exit
// dialog (the back key's). The hub leaves for a story page, a game, the parental gate,
// the web view or the exit screen, and only once.
//
// Split by concern: SceneMenu.cpp builds the main panel, SceneMenuIdle.cpp runs the
// opening and the idle animations, SceneMenuTouches.cpp hands touches and the back key to
// the main panel or the open panel, SceneMenuMusic.cpp is the music switch and
// SceneMenuHandOver.cpp the ways out. The three panels are types of their own, each owning
// its pictures and its touches: MenuPanel.h holds what they share, SceneMenuGameChooser.h,
// SceneMenuPageChooser.h and SceneMenuExitDialog.h one panel each.
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "services/screen/Destinations.h"
#include "services/screen/Screen.h"
#include "shell/SceneMenuExitDialog.h"
#include "shell/SceneMenuGameChooser.h"
#include "shell/SceneMenuPageChooser.h"

namespace eng {
class Event;
class Menu;
class MenuItemToggle;
class Sprite;
class Touch;
}  // namespace eng

class SceneMenu : public Screen {
public:
    static eng::Scene* scene();
    std::string screenName() const override { return "SceneMenu"; }
    void build() override;

    // Claimed unless the hub is frozen; the active panel's buttons are tested in order.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Acts only for a touch that began on a control, and not while the hub is frozen.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key opens the exit dialog from the main panel and closes any panel.
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    // The music switch, already moved to its new state.
    virtual void ButtonMusikCallback(eng::Ref* sender);

    void playOpening();
    void afterOpening();
    void aniTitle();
    void bTitleEnd();
    void playAnimCharaA();
    void bCharaAFinish();
    void playAnimCharaB();
    void bCharaBFinish();
    void gantiIcon(float dt);
    // 1 main panel, 2 game chooser, 3 page chooser, 4 exit dialog; anything else is ignored.
    void changeBtnAktif(int n);
    void showForParents();
    void showRate();
    void showExit();

    void changeStory(int index);
    void afterClosing();
    void playStory();
    void playGames();

private:
    // What a panel asks of the hub goes through the panels' bases (MenuPanel.h).
    friend class MenuPanel;
    friend class Chooser;

    enum Panel { kMainPanel = 1, kGameChooser = 2, kPageChooser = 3, kExitDialog = 4 };

    void addMainPanel();
    void addMoreApps();
    void addMusicSwitch();
    void updateMusicSwitch();

    // True when the touch began on a control that acts when it ends.
    bool mainPanelTouchBegan(const eng::Vec2& at);
    // True when the touch has acted.
    bool mainPanelTouchEnded(const eng::Vec2& at);
    void openPanel(Panel panel);

    void leaveForParents();
    void leaveForMoreApps();
    Closing handOverToPageOrGame() const;

    void cancelTitleEnd();

    // The panel over the main panel that takes the touches; none while the main panel does.
    MenuPanel* activePanel = nullptr;
    // No touch and no back key: during the opening, and on the way out.
    bool isFreeze = true;
    // A touch began on a control that acts when the touch ends.
    bool isPressed = false;
    // The title and the characters may start their animations.
    bool readyTitle = true;
    bool readyCharaA = true;
    bool readyCharaB = true;
    // The pending end of the title's animation; any button may cancel it.
    eng::RefPtr<eng::Action> titleEndAction;
    // 1: the next title burst shows on the title, 2: where the finger last touched.
    int titleBurstMode = 1;
    eng::Vec2 lastTouch;
    // The more-apps icon shown, 0 for the first.
    int iconIndex = 0;
    // Icons the cycle found missing, each reported once (a missing first icon is reported
    // when the hub is built).
    std::vector<int> missingIcons;
    // The page or the game a chooser has chosen: where the hand-over leads.
    Destination handOverTo = Destination::Count;

    eng::Sprite* background = nullptr;
    eng::Sprite* turtle = nullptr;
    eng::Sprite* monkey = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Sprite* storiesButton = nullptr;
    eng::Sprite* forParentsButton = nullptr;
    eng::Sprite* moreAppsIcon = nullptr;
    eng::Sprite* moreAppsButton = nullptr;
    eng::Menu* musicMenu = nullptr;
    eng::MenuItemToggle* musicToggle = nullptr;

    // Built with the hub, in this order, above the main panel.
    std::unique_ptr<GameChooser> gameChooser;
    std::unique_ptr<PageChooser> pageChooser;
    std::unique_ptr<ExitDialog> exitDialog;
};
