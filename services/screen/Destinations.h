#pragma once
// Where every button leads: one table of every screen's factory. Screens reach each other
// only through it. A screen not built yet has an empty row, and a button that leads to it
// takes no touch. Every row is empty until the app installs its table at start-up.
#include <array>
#include <cstddef>

#include "engine/scene/Scene.h"

enum class Destination {
    Menu,
    Page1,
    Page2,
    Page3,
    Page4,
    Page5,
    Page6,
    Page7,
    Page8,
    Page9,
    Ending,
    // The games in the hub's order, which is also GlobalVar::resultsGame's numbering.
    SpellTheWord,
    TapTheMonkey,
    FindTheDifferences,
    Maze,
    Result,
    ParentalGate,
    Settings,
    AppsWebView,
    ExitScreen,
    Count,
};

namespace Destinations {

using Factory = eng::Scene* (*)();
using Table = std::array<Factory, static_cast<std::size_t>(Destination::Count)>;

constexpr int kPageCount = 9;
constexpr int kGameCount = 4;

// Story page 1 to 9; game 1 to 4. Out of range: Destination::Count, which leads nowhere.
Destination page(int number);
Destination game(int number);
// The number of a game, 1 to 4; 0 for a screen that is not a game.
int gameNumber(Destination screen);

bool exists(Destination screen);
// As exists, with a log line for a screen not built yet.
bool reachable(Destination screen);
// A new scene of the screen; null, with the same log line, for a screen not built yet.
eng::Scene* scene(Destination screen);

// Replaces every row.
void install(const Table& rows);
// Tests put stand-ins into rows.
Factory& row(Destination screen);

}  // namespace Destinations
