// Every screen of the app in its row. A screen that lands fills its row here.
#include "services/screen/Destinations.h"
#include "shell/SceneBye.h"
#include "shell/SceneMenu.h"
#include "shell/SceneMore.h"
#include "shell/ScenePersetujuan.h"
#include "shell/SceneSetting.h"
#include "story/SceneRead01.h"

Destinations::Table Destinations::builtScreens() {
    Table rows{};
    auto fill = [&rows](Destination screen, Factory factory) { rows[static_cast<std::size_t>(screen)] = factory; };
    fill(Destination::Menu, SceneMenu::scene);
    fill(Destination::Page1, SceneRead01::scene);
    fill(Destination::ParentalGate, ScenePersetujuan::scene);
    fill(Destination::Settings, SceneSetting::scene);
    fill(Destination::AppsWebView, SceneMore::scene);
    fill(Destination::ExitScreen, SceneBye::scene);
    return rows;
}
