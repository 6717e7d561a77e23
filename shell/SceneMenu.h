#pragma once
#include "engine/nodes/Layer.h"
#include "engine/scene/Scene.h"

class SceneMenu : public eng::Layer {
public:
    static eng::Scene* scene();
};
