#pragma once
// Hit tests by a node's current bounding box. A node of no size (a missing picture, a
// button at scale 0) cannot be touched, not even at its very position.
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

inline bool isTouched(const eng::Node* node, const eng::Vec2& at) {
    const eng::Rect box = node->getBoundingBox();
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(at);
}
