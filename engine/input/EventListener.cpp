/*
 * Makes listeners that outlast the next pool drain only if retained, as registering does.
 */
#include "engine/input/EventListener.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return make<EventListenerTouchOneByOne>(); }

EventListenerKeyboard* EventListenerKeyboard::create() { return make<EventListenerKeyboard>(); }

}  // namespace eng
