#include "engine/nodes/Layer.h"

#include "engine/scene/Director.h"

namespace eng {

Layer* Layer::create() { return make<Layer>(); }

bool Layer::init() {
    // Makes the position place the lower-left corner, so a layer at (0, 0) covers the window
    // despite its centred anchor.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = make<LayerColor>();
    layer->initWithColor(color, width, height);
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

}  // namespace eng
