#pragma once
#include <string>

#include "engine/nodes/Node.h"

namespace eng {

// A full-window node; screens derive from it.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    // The name of the screen this layer is, as the trace gives it when its scene enters;
    // empty for a layer that is no screen.
    virtual std::string screenName() const { return {}; }
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
};

}  // namespace eng
