#pragma once
// What every screen does the same way.
// - Its scene: one new layer of the screen, initialised, tagged 1 (unless the screen is
//   one of the few that are not), in a new scene. A layer that cannot be made leaves the
//   scene empty: callers always get a scene.
// - Its input: one swallowing one-by-one touch listener bound to its onTouchBegan,
//   onTouchMoved, onTouchEnded and onTouchCancelled, and a key listener bound to its
//   onKeyPressed and onKeyReleased, both at the screen's scene-graph priority, so they go
//   with the screen.
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Node.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/screen/Screen.h"

template <typename Layer>
eng::Scene* sceneWithScreen(bool tagged = true) {
    eng::Scene* scene = eng::Scene::create();
    if (Layer* screen = eng::make<Layer>()) {
        if (tagged) screen->setTag(1);
        scene->addChild(screen);
    }
    return scene;
}

inline void listenToTouchesAndKeys(Screen* screen) {
    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [screen](eng::Touch* touch, eng::Event* event) {
        return screen->onTouchBegan(touch, event);
    };
    touches->onTouchMoved = [screen](eng::Touch* touch, eng::Event* event) { screen->onTouchMoved(touch, event); };
    touches->onTouchEnded = [screen](eng::Touch* touch, eng::Event* event) { screen->onTouchEnded(touch, event); };
    touches->onTouchCancelled = [screen](eng::Touch* touch, eng::Event* event) {
        screen->onTouchCancelled(touch, event);
    };
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyPressed = [screen](eng::KeyCode key, eng::Event* event) { screen->onKeyPressed(key, event); };
    keys->onKeyReleased = [screen](eng::KeyCode key, eng::Event* event) { screen->onKeyReleased(key, event); };
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, screen);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, screen);
}
