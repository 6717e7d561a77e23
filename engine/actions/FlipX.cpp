/*
 * Sets the horizontal flip of a sprite target; a target of another class is left untouched.
 */
#include "engine/actions/FlipX.h"

#include "engine/nodes/Sprite.h"

namespace eng {

FlipX* FlipX::create(bool flipped) { return make<FlipX>(flipped); }

void FlipX::execute() {
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedX(_flipped);
}

}  // namespace eng
