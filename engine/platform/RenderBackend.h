#pragma once
// Where the scene graph is drawn. The engine itself never draws a frame: whoever shows the
// screen (the runner's window, a screenshot) asks its renderer to. The engine only tells the
// renderer about drawing that happens inside app code: render textures.
namespace eng {

class Node;
class RenderTexture;
struct Color4B;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void clearRenderTexture(const RenderTexture& target, const Color4B& color) = 0;
    // The node and its visible subtree, at their transform within node, onto the target's picture.
    virtual void drawIntoRenderTexture(const RenderTexture& target, const Node& node) = 0;
    // The render texture is going away; whatever the backend keeps for it goes too.
    virtual void forgetRenderTexture(const RenderTexture& target) = 0;
};

}  // namespace eng
