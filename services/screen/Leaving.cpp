/*
 * Wraps the next screen's scene in the engine transition that fits the passage's kind. into builds
 * that scene through the Destinations table and returns the result for the caller to run; it does
 * not switch scenes itself.
 */
#include "services/screen/Leaving.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

Passage Passage::tiles(Tiles toward, float seconds) {
    switch (toward) {
        case Tiles::TowardBottomLeft:
            return Passage(Kind::TilesBottomLeft, seconds);
        case Tiles::TowardTopRight:
            return Passage(Kind::TilesTopRight, seconds);
        case Tiles::Upward:
            return Passage(Kind::TilesUp, seconds);
        case Tiles::Downward:
            return Passage(Kind::TilesDown, seconds);
    }
    // Reached only by a value outside the enumerators, which then gets a black fade.
    return fade(seconds);
}

eng::Scene* Passage::into(Destination screen) const {
    eng::Director::getInstance()->setDepthTest(kind == Kind::PageTurn || kind == Kind::PageTurnBack);
    eng::Scene* next = Destinations::scene(screen);
    // Leaves here so that no transition is wrapped round a null scene.
    if (!next) return nullptr;
    switch (kind) {
        case Kind::Cut:
            return next;
        case Kind::Fade:
            // The only kind that uses colour.
            return eng::TransitionFade::create(seconds, next, colour);
        case Kind::TilesBottomLeft:
            return eng::TransitionFadeBL::create(seconds, next);
        case Kind::TilesTopRight:
            return eng::TransitionFadeTR::create(seconds, next);
        case Kind::TilesUp:
            return eng::TransitionFadeUp::create(seconds, next);
        case Kind::TilesDown:
            return eng::TransitionFadeDown::create(seconds, next);
        case Kind::PageTurn:
            return eng::TransitionPageTurn::create(seconds, next, false);
        case Kind::PageTurnBack:
            return eng::TransitionPageTurn::create(seconds, next, true);
    }
    return next;
}
