// Taps on the picture.
#include <algorithm>
#include <utility>

#include "story/StoryPage.h"

#include "engine/input/Touch.h"

void StoryPage::addTapTarget(const eng::Rect& rect, std::initializer_list<const bool*> ready,
                             std::function<void()> play) {
    tapTargets.push_back({rect, ready, std::move(play)});
}

bool StoryPage::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // An unclaimed touch reaches no picture while the book reads itself.
    if (CustomVar::autoPlay) return false;
    tapPictures(touch->getLocation());
    return true;
}

void StoryPage::tapPictures(const eng::Vec2& at) {
    for (const TapTarget& target : tapTargets) {
        // Flags are read at each tap, so they must outlive the target; an empty list counts as
        // ready.
        const bool ready = std::all_of(target.ready.begin(), target.ready.end(),
                                       [](const bool* flag) { return *flag; });
        // Where rects overlap, the first ready target added wins; an unready one lets the tap
        // through.
        if (ready && target.rect.containsPoint(at)) return target.play();
    }
}
