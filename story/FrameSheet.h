#pragma once
// Frame sheets: pictures loaded straight from their path through the texture cache
// (not under the resource root), cut into sprite frames by rectangles measured from the
// picture's top left corner.
#include <initializer_list>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Animation;
class Sprite;
}  // namespace eng

namespace FrameSheet {

// A sprite showing one cell. A missing sheet is logged ("HILANG <path>"), flagged as
// "assetLoaded" false, and gives an empty 0 x 0 sprite.
eng::Sprite* sprite(const std::string& path, const eng::Rect& cell);

// The cells in order, `delay` seconds each, `loops` times. Over a missing sheet the frames
// are empty: the animation shows nothing new but still lasts as long.
eng::Animation* animation(const std::string& path, std::initializer_list<eng::Rect> cells, float delay,
                          unsigned loops = 1);

}  // namespace FrameSheet
