#pragma once
// A screen's scene: one new layer of the screen, initialised, tagged 1, in a new scene.
// A layer that cannot be made leaves the scene empty: callers always get a scene.
#include "engine/nodes/Node.h"
#include "engine/scene/Scene.h"

template <typename Screen>
eng::Scene* sceneWithScreen() {
    eng::Scene* scene = eng::Scene::create();
    if (Screen* screen = eng::createNode<Screen>()) {
        screen->setTag(1);
        scene->addChild(screen);
    }
    return scene;
}
