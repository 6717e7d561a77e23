#pragma once
// Handing the engine the next screen of the map: inside a fade, or at once. A screen not
// built yet changes nothing (the map logs it).
#include "services/screen/Destinations.h"

void fadeTo(Destination screen, float seconds);
void switchTo(Destination screen);
