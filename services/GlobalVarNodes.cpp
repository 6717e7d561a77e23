// Node placement helpers of GlobalVar.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"
#include "services/GlobalVar.h"

namespace {

// The offset from a node's lower left corner to its centre, in the node's own unscaled units.
eng::Vec2 halfSize(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

// Adds node to parent; false when it could not be added (null, or already under a
// parent, which the engine logs), so the caller leaves its position alone.
bool adopt(eng::Node* node, eng::Node* parent) {
    if (!node || !parent) return false;
    // Read before addChild, because afterwards a node that was already under this parent looks the
    // same as a newly added one.
    const bool orphan = node->getParent() == nullptr;
    parent->addChild(node);
    return orphan && node->getParent() == parent;
}

}  // namespace

// Changes the anchor and moves the position by the same distance, so an unrotated node stays where
// it is drawn. For a 100 x 50 node at scale 2, going from anchor (0, 0) to (0.5, 0.5) shifts the
// position by (100, 50).
void GlobalVar::setAnchor(eng::Node* node, const eng::Vec2& anchor) {
    if (!node) return;
    // Held by value, since the shift needs the old anchor after the new one is set.
    const eng::Vec2 old = node->getAnchorPoint();
    const eng::Size& size = node->getContentSize();
    node->setAnchorPoint(anchor);
    const eng::Vec2 shift((anchor.x - old.x) * size.width * node->getScaleX(),
                          (anchor.y - old.y) * size.height * node->getScaleY());
    node->setPosition(node->getPosition() + shift);
}

void GlobalVar::addChildFromParent(eng::Node* node, eng::Node* parent, bool fromCentre) {
    if (!adopt(node, parent)) return;
    if (fromCentre) {
        node->setPosition(node->getPosition() + halfSize(parent));
    } else {
        // Here the node's position is in the same space as the parent's, so the parent's position
        // is taken off first; in the other branch it is already an offset from the parent's
        // centre.
        node->setPosition(node->getPosition() - parent->getPosition() + halfSize(parent));
    }
}

void GlobalVar::addChildFromParent(eng::Node* node, eng::Node* parent, int zOrder) {
    if (!adopt(node, parent)) return;
    node->setPosition(node->getPosition() + halfSize(parent));
    node->setLocalZOrder(zOrder);
}

void GlobalVar::addChildFromParent(eng::Node* node, eng::Node* parent, float dx, float dy) {
    if (!adopt(node, parent)) return;
    node->setPosition(node->getPosition() + halfSize(parent) + eng::Vec2(dx, dy));
}

eng::Rect GlobalVar::cloneBoundingBoxWithScale(eng::Node* node, float scale) {
    return cloneBoundingBoxWithScale(node, scale, scale, 0, 0);
}

// Scales only the size; the origin moves by dx and dy alone. A 100 x 40 box at (10, 20) with both
// scales 0.5 becomes 50 x 20, still at (10, 20). A null node gives an empty rectangle.
eng::Rect GlobalVar::cloneBoundingBoxWithScale(eng::Node* node, float scaleX, float scaleY, float dx, float dy) {
    if (!node) return {};
    const eng::Rect box = node->getBoundingBox();
    return {box.origin.x + dx, box.origin.y + dy, box.size.width * scaleX, box.size.height * scaleY};
}

// Reaches the layer and its direct children, not deeper descendants, and removes no child itself.
void GlobalVar::layerCleanup(eng::Layer* layer) {
    if (!layer) return;
    layer->unscheduleAllCallbacks();
    layer->stopAllActions();
    // A stopped action's callback may remove children, so walk a held copy.
    std::vector<eng::RefPtr<eng::Node>> children(layer->getChildren().begin(), layer->getChildren().end());
    for (const auto& child : children) {
        child->stopAllActions();
        child->unscheduleAllCallbacks();
    }
}
