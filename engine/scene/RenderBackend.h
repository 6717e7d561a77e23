#pragma once
// Where the scene graph is drawn. The engine itself never draws a frame: whoever shows the
// screen (the runner's window, a screenshot) asks its backend to. The engine only tells the
// backend about drawing that happens inside app code: render textures. The default backend
// is the headless one, which draws nothing.
#include "engine/base/Color.h"

namespace eng {

class Node;
class RenderTexture;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void clearRenderTexture(const RenderTexture& target, const Color4B& color) = 0;
    // The node and its visible subtree, at their transform within node, onto the target's picture.
    virtual void drawIntoRenderTexture(const RenderTexture& target, const Node& node) = 0;
    // The render texture is going away; whatever the backend keeps for it goes too.
    virtual void forgetRenderTexture(const RenderTexture& target) = 0;

    // Never null.
    static RenderBackend& current();
    // Null puts the headless backend back. The caller keeps ownership.
    static void install(RenderBackend* backend);
};

}  // namespace eng
