#pragma once
// Every action a screen builds its animations from.
#include "engine/actions/Animate.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Eases.h"
#include "engine/actions/FlipX.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/ProgressTo.h"
