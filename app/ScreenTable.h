#pragma once
// Every screen of the app in its row of the map of destinations; the app installs it at
// start-up.
#include "services/screen/Destinations.h"

Destinations::Table screenTable();
