/*
 * Sizes a scene to the director's window size and traces its screen name on entry.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Trace.h"
#include "engine/nodes/Layer.h"
#include "engine/scene/Director.h"

namespace eng {

Scene* Scene::create() { return make<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Scene::screenName() const {
    // Looks at direct children only; layers with an empty name are passed over.
    for (const Node* child : _children)
        if (const auto* layer = dynamic_cast<const Layer*>(child))
            if (std::string name = layer->screenName(); !name.empty()) return name;
    return {};
}

void Scene::onEnter() {
    Node::onEnter();
    std::string name = screenName();
    // TransitionScene::onEnter calls Node::onEnter directly, so a transition emits no "scene"
    // event itself.
    if (!name.empty()) Trace::emit("scene", {{"name", name}});
}

}  // namespace eng
