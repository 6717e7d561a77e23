/*
 * Makes autoreleased frames and animations; an animation holds a reference to each of its frames.
 */
#include "engine/nodes/Animation.h"

namespace eng {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    // A negative delay counts as 0, so no frame can shorten the total.
    return make<AnimationFrame>(frame, delayUnits > 0 ? delayUnits : 0);
}

Animation* Animation::create() { return make<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* frame : frames) a->addSpriteFrame(frame);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

// A null frame still takes its one unit: three slots at 0.1 seconds last 0.3 seconds, even with
// one empty.
void Animation::addSpriteFrame(SpriteFrame* frame) { _frames.emplace_back(AnimationFrame::create(frame, 1)); }

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const auto& f : _frames) units += f->getDelayUnits();
    return units;
}

}  // namespace eng
