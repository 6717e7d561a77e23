#pragma once
// The story pages by index, 0 for page 1: the menu's page chooser and the pages' own
// Previous and Next reach each other through here.
#include "engine/scene/Scene.h"

namespace StoryPages {

constexpr int kPageCount = 9;

// A new scene of the page; a page not built yet gives the menu in its place.
// None for an index outside 0..kPageCount-1.
eng::Scene* scene(int index);

}  // namespace StoryPages
