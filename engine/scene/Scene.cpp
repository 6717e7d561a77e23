/*
 * Sets a new scene to the window's size and, on entering, traces the name of the first child whose
 * class lies outside the engine namespace.
 */
#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/base/Trace.h"
#include "engine/scene/Director.h"

namespace eng {
namespace {
std::string demangledName(const Node& node) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(node).name());
}
}  // namespace

Scene* Scene::create() { return createNode<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Scene::screenName() const {
    for (const Node* child : _children) {
        std::string name = demangledName(*child);
        // Only a leading match counts: "eng::Sprite" is skipped, while "app::MenuLayer" yields
        // "MenuLayer".
        if (name.rfind("eng::", 0) == 0) continue;
        auto scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }
    return {};
}

void Scene::onEnter() {
    Node::onEnter();
    // Children must be added before the scene enters to be found here.
    std::string name = screenName();
    if (!name.empty()) Trace::emit("scene", {{"name", name}});
}

}  // namespace eng
