#pragma once
// What the monkey reads off a screen, the way a child reads its pictures: where a node
// shows (its box in design points), where a picture of a given file shows, and the next
// step towards opening the parental gate by the names it shows.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}  // namespace eng

namespace runner {

// The node and every ancestor visible.
bool shown(const eng::Node* node);
// The node's content box in design points (the running scene's space).
eng::Rect worldBox(const eng::Node* node);

// The boxes of the shown, sized pictures under the screen whose file is `file`
// ("ButtonHome.png").
std::vector<eng::Rect> picturesNamed(const eng::Node* screen, const std::string& file);

// Where to tap next to open the gate: its open button once the picks match the names,
// else undo while a pick is wrong, else the choice of the first name not yet picked.
// None while the three names have not all popped in, or without the gate's pictures.
std::optional<eng::Vec2> nextGateStep(const eng::Node* screen);

}  // namespace runner
