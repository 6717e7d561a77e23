/*
 * Sets a sprite's horizontal flip to a fixed value; on a node that is not a Sprite it does
 * nothing.
 */
#include "engine/actions/FlipX.h"

#include "engine/nodes/Sprite.h"

namespace eng {

FlipX* FlipX::create(bool flipped) {
    auto* action = new FlipX(flipped);
    action->autorelease();
    return action;
}

void FlipX::execute() {
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedX(_flipped);
}

}  // namespace eng
