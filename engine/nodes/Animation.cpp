#include "engine/nodes/Animation.h"

namespace eng {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    auto* f = new AnimationFrame(frame, delayUnits > 0 ? delayUnits : 0);
    f->autorelease();
    return f;
}

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* frame : frames) a->addSpriteFrame(frame);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) { _frames.emplace_back(AnimationFrame::create(frame, 1)); }

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const auto& f : _frames) units += f->getDelayUnits();
    return units;
}

}  // namespace eng
