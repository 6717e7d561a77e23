#include "shell/SceneMenu.h"

eng::Scene* SceneMenu::scene() {
    auto* scene = eng::Scene::create();
    auto* layer = eng::createNode<SceneMenu>();
    layer->setTag(1);
    scene->addChild(layer);
    return scene;
}
