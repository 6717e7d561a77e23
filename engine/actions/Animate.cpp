#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) { return animation ? make<Animate>(animation) : nullptr; }

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), _animation(animation) {
    float start = 0;
    for (const auto& frame : animation->getFrames()) {
        // Delays of 1, 2 and 1 units give the starts 0, 1 and 3.
        _starts.push_back(start);
        start += frame->getDelayUnits();
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<Sprite*>(target);
    _anyShown = false;
    if (!_starts.empty()) show(0);
}

void Animate::update(float t) {
    if (_starts.empty()) return;
    // At the very end the fraction of a loop would wrap to 0 and show the first frame again.
    if (t >= 1.0f) {
        show(_starts.size() - 1);
        return;
    }
    const unsigned loops = std::max(1u, _animation->getLoops());
    // With 2 loops of 4 units, t = 0.625 is 1.25 loops, so 1 unit into the second.
    const double loopsDone = double(t) * loops;
    // A frame boundary reached to within rounding counts as reached.
    const double units = (loopsDone - std::floor(loopsDone + 1e-6)) * _animation->getTotalDelayUnits() + 1e-4;
    size_t index = 0;
    while (index + 1 < _starts.size() && _starts[index + 1] <= units) ++index;
    show(index);
}

void Animate::show(size_t index) {
    if (_anyShown && _shown == index) return;
    _anyShown = true;
    _shown = index;
    SpriteFrame* frame = _animation->getFrames()[index]->getSpriteFrame();
    if (_sprite && frame) _sprite->setSpriteFrame(frame);
}

}  // namespace eng
