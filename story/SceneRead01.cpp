#include "story/SceneRead01.h"

eng::Scene* SceneRead01::scene() {
    auto* scene = eng::Scene::create();
    auto* layer = eng::createNode<SceneRead01>();
    layer->setTag(1);
    scene->addChild(layer);
    return scene;
}
