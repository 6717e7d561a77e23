/*
 * Records what is drawn into an offscreen picture and passes the same calls to the installed
 * renderer. Between begin and end, draw hands the node over, then walks its visible subtree and
 * adds one stamp per node; clear drops the stamps again.
 */
#include "engine/nodes/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/Backends.h"
#include "engine/platform/RenderBackend.h"

namespace eng {
namespace {
// Clamps before scaling, so the result fits a byte: 0.5 becomes 127.5 and rounds to 128.
uint8_t channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }
}  // namespace

AffineTransform RenderTexture::transformWithin(const Node* node, const Node* root) {
    AffineTransform t = node->getNodeToParentTransform();
    const Node* n = node;
    while (n != root && n->getParent()) {
        n = n->getParent();
        // Each parent's transform goes on the left, root's own included. If root is not an
        // ancestor, the climb ends at the topmost node.
        t = n->getNodeToParentTransform() * t;
    }
    return t;
}

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* texture = make<RenderTexture>();
    texture->initWithSize(width, height);
    return texture;
}

RenderTexture::~RenderTexture() { installedBackends().renderer->forgetRenderTexture(*this); }

bool RenderTexture::initWithSize(int width, int height) {
    Texture2D* picture = Texture2D::createBlank(width, height);
    // Read back from the texture, because createBlank turns a negative side into 0.
    const Size size = picture->getContentSize();
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    _sprite = Sprite::createWithTexture(picture);
    _sprite->setPosition(size.width / 2, size.height / 2);
    addChild(_sprite);
    return true;
}

void RenderTexture::begin() { _drawing = true; }

void RenderTexture::end() { _drawing = false; }

void RenderTexture::draw(const Node* node) {
    if (!node) return;
    if (!_drawing) {
        log("RenderTexture: draw outside begin and end");
        return;
    }
    installedBackends().renderer->drawIntoRenderTexture(*this, *node);
    std::vector<const Node*> drawn;
    node->visit(drawn);
    for (const Node* d : drawn) {
        const AffineTransform t = transformWithin(d, node);
        const Size size = d->getContentSize();
        // Position, box, colour and opacity are copied now, so later changes to the node leave the
        // stamp as it was. The node pointer only identifies the node and does not own it.
        _stamps.push_back({d, t.apply(d->getAnchorPointInPoints()), t.applyToRect(Rect(0, 0, size.width, size.height)),
                           d->getDisplayedColor(), d->getDisplayedOpacity()});
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Needs no begin: clearing works whether or not drawing is on.
    _stamps.clear();
    installedBackends().renderer->clearRenderTexture(*this, {channel(r), channel(g), channel(b), channel(a)});
}

}  // namespace eng
