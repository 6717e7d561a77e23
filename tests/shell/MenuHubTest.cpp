#include "tests/shell/MenuHubTest.h"

#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "services/screen/Destinations.h"
#include "shell/SceneMenu.h"
#include "tests/support/app/StandInScreens.h"

namespace hub {
// Indexes run along each row from the top: index 5 is column 2, row 1, at (792, 385).
eng::Vec2 preview(int index) {
    constexpr float x[] = {232, 512, 792};
    constexpr float y[] = {545, 385, 225};
    return {x[index % 3], y[index / 3]};
}
eng::Vec2 gameButton(int index) { return {128.0f + 256.0f * index, 384}; }
}  // namespace hub

// The hub's ways out lead nowhere unless a test puts a stand-in in their rows; every
// story page can be chosen.
void MenuHubTest::SetUp() {
    ScreenTest::SetUp();
    addPlaceholders(placeholders::kMenu);
    for (int page = 1; page <= Destinations::kPageCount; ++page)
        if (!Destinations::exists(Destinations::page(page)))
            Destinations::row(Destinations::page(page)) = &standins::storyPage;
    for (Destination screen : {Destination::ParentalGate, Destination::AppsWebView, Destination::ExitScreen})
        Destinations::row(screen) = nullptr;
    for (int game = 1; game <= Destinations::kGameCount; ++game) Destinations::row(Destinations::game(game)) = nullptr;
}

void MenuHubTest::startHub() { runScene(SceneMenu::scene()); }

void MenuHubTest::settle() { advance(1.0f); }

eng::Node* MenuHubTest::hubLayer() const { return runningScene()->getChildByTag(1); }

eng::Sprite* MenuHubTest::picture(const std::string& name, int nth) const {
    return pictureUnder(hubLayer(), name, nth);
}

// The count goes up only for children at z-order 2, as the && stops before seen++ for others.
// Index 1 thus passes over the first such child and returns the second.
eng::Node* MenuHubTest::panel(int index) const {
    int seen = 0;
    for (eng::Node* child : hubLayer()->getChildren())
        if (child->getLocalZOrder() == 2 && seen++ == index) return child;
    return nullptr;
}

// Only the first menu is looked at, so the switch must be its first item; otherwise the result is
// null.
eng::MenuItemToggle* MenuHubTest::musicToggle() const {
    for (eng::Node* child : hubLayer()->getChildren())
        if (auto* menu = dynamic_cast<eng::Menu*>(child))
            return dynamic_cast<eng::MenuItemToggle*>(menu->getChildren()[0]);
    return nullptr;
}

std::vector<std::string> MenuHubTest::scenesEntered() const {
    std::vector<std::string> names;
    for (const auto& e : events("scene")) names.push_back(e.field("name"));
    return names;
}
