#include "shell/HubDestinations.h"

// Still to come: the parental gate, the web view, the exit screen and the four games.
HubDestinations::Factory HubDestinations::parentalGate = nullptr;
HubDestinations::Factory HubDestinations::appsWebView = nullptr;
HubDestinations::Factory HubDestinations::exitScreen = nullptr;
std::array<HubDestinations::Factory, 4> HubDestinations::games{};
