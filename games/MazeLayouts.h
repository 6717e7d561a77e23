#pragma once
// The maze game's five mazes: walls on the lines of a grid of 8 columns by 6 rows, a start
// point and a target point.
#include <array>

#include "engine/base/Geometry.h"

struct MazeLayout {
    static constexpr int kMaxWalls = 66;
    static constexpr int kPointCount = 7;

    int wallCount = 0;
    // Wall k's centre; its picture is drawn 10 points higher.
    std::array<eng::Vec2, kMaxWalls> wallPos{};
    // 0 a horizontal wall, anything else a vertical one.
    std::array<int, kMaxWalls> wallVertical{};
    // Start point i goes with target point i; the markers and the character stand 10 points above.
    std::array<eng::Vec2, kPointCount> startPoints{};
    std::array<eng::Vec2, kPointCount> targetPoints{};
};

constexpr int kMazeLayoutCount = 5;

// Layout n (1 to 5) is entry n - 1. Walls in order: the horizontal lines from the top,
// each from left to right, then the vertical lines from the left, each from top to bottom.
extern const std::array<MazeLayout, kMazeLayoutCount> kMazeLayouts;
