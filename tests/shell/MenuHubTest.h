#pragma once
// A menu hub running on its fixture pictures and sounds, with the places of its controls.
#include <string>

#include "engine/base/Geometry.h"
#include "tests/support/app/ScreenTest.h"

namespace eng {
class MenuItemToggle;
class Node;
class Sprite;
}  // namespace eng

namespace hub {
// Design points of the hub's controls (their pictures' centres).
inline const eng::Vec2 kPlay{642, 270};
inline const eng::Vec2 kStories{382, 270};
inline const eng::Vec2 kForParents{885, 725};
inline const eng::Vec2 kMoreApps{70, 80};
inline const eng::Vec2 kTitle{512, 600};
inline const eng::Vec2 kTurtle{224, 130};
inline const eng::Vec2 kMusicSwitch{725, 725};
inline const eng::Vec2 kClose{970, 714};
inline const eng::Vec2 kReview{512, 200};
inline const eng::Vec2 kExit{125, 715};
inline const eng::Vec2 kAutomaticReading{292, 60};
inline const eng::Vec2 kReadAlone{732, 60};
// On no control of any panel.
inline const eng::Vec2 kNowhere{512, 140};
// The preview of page index 0..8 and the game button of index 0..3.
eng::Vec2 preview(int index);
eng::Vec2 gameButton(int index);
// A panel's height when it has come down and when it is parked above the screen.
constexpr float kPanelDown = 384;
constexpr float kPanelParked = 1152;
}  // namespace hub

class MenuHubTest : public test::ScreenTest {
protected:
    void SetUp() override;

    // Builds the hub on the fixture assets and lets it enter.
    void startHub();
    // On until the hub takes input and its small buttons have popped in (1 s after the build).
    static void settle();

    eng::Node* hubLayer() const;
    // The first sprite under the hub showing this picture ("ButtonClose.png"), nth of them.
    eng::Sprite* picture(const std::string& name, int nth = 0) const;
    eng::Node* gameChooser() const { return panel(0); }
    eng::Node* pageChooser() const { return panel(1); }
    eng::Node* exitDialog() const { return panel(2); }
    eng::MenuItemToggle* musicToggle() const;

    std::vector<std::string> scenesEntered() const;

private:
    eng::Node* panel(int index) const;
};
