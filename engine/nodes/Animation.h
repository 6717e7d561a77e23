#pragma once
// A list of sprite frames, each shown for a number of delay units. A frame slot may be
// empty (its picture could not be loaded): it keeps its time and shows nothing new, so
// an animation over a missing sheet still lasts as long as it should.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/SpriteFrame.h"

namespace eng {

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    float getDelayUnits() const { return _delayUnits; }

private:
    friend class Making;
    AnimationFrame(SpriteFrame* frame, float delayUnits) : _frame(frame), _delayUnits(delayUnits) {}

    RefPtr<SpriteFrame> _frame;
    float _delayUnits;
};

class Animation : public Ref {
public:
    static Animation* create();
    // One delay unit per frame.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return _frames; }
    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds > 0 ? seconds : 0; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    float getTotalDelayUnits() const;
    // One loop.
    float getDuration() const { return getTotalDelayUnits() * _delayPerUnit; }

private:
    friend class Making;
    Animation() = default;

    std::vector<RefPtr<AnimationFrame>> _frames;
    float _delayPerUnit = 0;
    unsigned _loops = 1;
};

}  // namespace eng
