// Every screen of the app in its row. A screen that lands fills its row here.
#include "services/screen/Destinations.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead01.h"
#include "story/SceneRead02.h"
#include "story/SceneRead03.h"
#include "story/SceneRead04.h"
#include "story/SceneRead05.h"

Destinations::Table Destinations::builtScreens() {
    Table rows{};
    auto fill = [&rows](Destination screen, Factory factory) { rows[static_cast<std::size_t>(screen)] = factory; };
    fill(Destination::Menu, SceneMenu::scene);
    fill(Destination::Page1, SceneRead01::scene);
    fill(Destination::Page2, SceneRead02::scene);
    fill(Destination::Page3, SceneRead03::scene);
    fill(Destination::Page4, SceneRead04::scene);
    fill(Destination::Page5, SceneRead05::scene);
    return rows;
}
