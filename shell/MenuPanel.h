#pragma once
// The hub's sliding panels: a full-screen backdrop parked above the screen, whose children
// are laid out in its own space (the screen's, once it has come down).
#include "engine/nodes/Sprite.h"

namespace MenuPanel {

// Above everything of the main panel.
constexpr int kZOrder = 2;

eng::Sprite* create();
// Comes down in 1 s, bouncing.
void open(eng::Sprite* panel);
// Goes back up in 0.8 s.
void close(eng::Sprite* panel);

}  // namespace MenuPanel
