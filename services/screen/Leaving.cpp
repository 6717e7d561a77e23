#include "services/screen/Leaving.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

void fadeTo(Destination screen, float seconds) {
    if (eng::Scene* next = Destinations::scene(screen))
        eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(seconds, next));
}

void switchTo(Destination screen) {
    if (eng::Scene* next = Destinations::scene(screen)) eng::Director::getInstance()->replaceScene(next);
}
