/*
 * Sets the values the reading modes, button offset and page count have when the program starts.
 */
#include "services/CustomVar.h"

bool CustomVar::autoPlay = false;
bool CustomVar::playVoice = false;
bool CustomVar::showNaration = true;
float CustomVar::dyNextPrev = 120.0f;
int CustomVar::numScene = 9;
