#pragma once
// An offscreen picture that nodes are drawn into, shown by its own sprite (a child
// centred in it, so the render texture's position is the picture's centre). Nodes are drawn
// between begin() and end() at their own transform, so a node at (x, y) lands on pixel
// (x, y) of the picture, origin bottom left. The installed renderer draws the picture
// (headless, none is drawn); the render texture keeps the record of what was drawn since the
// last clear, its stamps, whichever renderer runs.
#include <vector>

#include "engine/base/Color.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace eng {

class RenderTexture : public Node {
public:
    // One drawn node: where its anchor and its box landed on the picture, its look then.
    struct Stamp {
        const Node* node = nullptr;
        Vec2 position;
        Rect box;
        Color3B color;
        uint8_t opacity = 255;
    };

    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    void begin();
    void end();
    bool isDrawing() const { return _drawing; }
    // Draws the node and its visible subtree; outside begin() and end() nothing is drawn.
    void draw(const Node* node);
    // Channels from 0 to 1; forgets everything drawn.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return _sprite; }
    // The node's transform up to and including root, ignoring whatever root hangs under:
    // where draw() puts it.
    static AffineTransform transformWithin(const Node* node, const Node* root);
    const std::vector<Stamp>& getStamps() const { return _stamps; }

private:
    bool initWithSize(int width, int height);

    Sprite* _sprite = nullptr;  // a child
    std::vector<Stamp> _stamps;
    bool _drawing = false;
};

}  // namespace eng
