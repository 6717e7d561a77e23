#pragma once
// Pictures of the shell screens. Neither helper gives null: a missing picture is logged
// and gives an empty 0 x 0 sprite.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

// A picture by name from the resource root's "gfx/", placed and added to parent.
eng::Sprite* addPicture(eng::Node* parent, const std::string& name, const eng::Vec2& at);

// A picture loaded straight from its path, not through the resource root; a missing one
// is reported as LumoRes reports its own.
eng::Sprite* spriteFromPath(const std::string& path);
