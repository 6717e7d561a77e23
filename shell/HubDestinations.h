#pragma once
// The screens the menu hub opens beside the story pages. A screen not built yet has no
// factory here, and the hub's button that leads to it does nothing.
#include <array>

#include "engine/scene/Scene.h"

struct HubDestinations {
    using Factory = eng::Scene* (*)();

    static Factory parentalGate;
    static Factory appsWebView;
    static Factory exitScreen;
    // The game chooser's games, in the order of its buttons.
    static std::array<Factory, 4> games;
};
