#pragma once
// Pictures of the screens. None of these gives null: a missing picture is reported once
// where it is loaded ("HILANG <path>", "assetLoaded" false) and gives an empty 0 x 0 sprite.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

namespace eng {
class Animation;
class Texture2D;
}  // namespace eng

// A picture by name from the resource root's "gfx/", placed and added to parent.
eng::Sprite* addPicture(eng::Node* parent, const std::string& name, const eng::Vec2& at);

// A picture loaded straight from its path (through the texture cache, not under the
// resource root): whole, or one cell of a frame sheet, a rectangle measured from the
// picture's top left corner.
eng::Sprite* spriteFromPath(const std::string& path);
// The texture alone (for particles); null when missing.
eng::Texture2D* textureFromPath(const std::string& path);
eng::Sprite* spriteFromPath(const std::string& path, const eng::Rect& cell);

// The sheet's cells in order, `delay` seconds each, `loops` times. Over a missing sheet
// the frames are empty: the animation shows nothing new but still lasts as long.
eng::Animation* animationFromPath(const std::string& path, const std::vector<eng::Rect>& cells, float delay,
                                  unsigned loops = 1);
eng::Animation* animationFromPath(const std::string& path, std::initializer_list<eng::Rect> cells, float delay,
                                  unsigned loops = 1);
