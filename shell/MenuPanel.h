#pragma once
// The panels that slide down over the hub's main panel: a full-screen backdrop parked above
// the screen, whose children are laid out in its own space (the screen's, once it has come
// down). Each panel owns its pictures and its touches; what it asks of the hub goes through
// the few steps below.
#include <string>

#include "engine/base/Geometry.h"
#include "services/screen/Destinations.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class SceneMenu;

class MenuPanel {
public:
    // Above everything of the main panel.
    static constexpr int kZOrder = 2;

    MenuPanel(const MenuPanel&) = delete;
    MenuPanel& operator=(const MenuPanel&) = delete;
    virtual ~MenuPanel() = default;

    // The panel's tests, in its order, for a touch that begins here while it is open. True
    // when the touch began on a control that acts when the touch ends.
    virtual bool touchBegan(const eng::Vec2& at) = 0;
    // After such a press; true when the touch has acted, so that the next must press again.
    virtual bool touchEnded(const eng::Vec2& at) = 0;
    // Comes down in 1 s, bouncing, bringing in what it shows as it comes.
    virtual void open();
    // Goes back up in 0.8 s.
    void close();

protected:
    // Parked above the screen, over the hub's main panel; the panel adds its children.
    explicit MenuPanel(SceneMenu& menu);

    // Every panel's close button, at its top right corner.
    void addCloseButton();
    // A touch that ends on the close button gives the touches back to the main panel and
    // sends the panel up.
    bool closesOnTouchEnded(const eng::Vec2& at);

    // The hub's own sounds: nothing plays once the hub has left.
    void playSound(const std::string& name) const;
    // The touch sound and the press bounce.
    void press(eng::Node* button) const;
    // The hub's one way out (see Screen).
    bool wayOutTaken() const;
    bool canLeaveFor(Destination screen) const;
    bool takeWayOut();

    SceneMenu& hub;
    eng::Sprite* const backdrop;
    eng::Sprite* closeButton = nullptr;
};

// The page chooser and the game chooser, each a frame with its title at the top: the hub
// leaves for what they choose half a second after the deciding touch, through the hub's
// afterClosing.
class Chooser : public MenuPanel {
protected:
    // The hand-over's delay runs on the main panel's button that opens the chooser, not on
    // the hub, so that stopping the hub's actions does not cancel it.
    Chooser(SceneMenu& menu, eng::Node* opener, const std::string& titlePicture);

    // The close button's press: the title may pop again and the effects stop. True on a hit.
    bool pressesClose(const eng::Vec2& at);
    void handOverTo(Destination screen);
    // A picture of a numbered page or game ("PreviewScene%d.png").
    static std::string numberedPicture(const char* format, int number);

    eng::Sprite* const title;

private:
    eng::Node* const opener;
};
