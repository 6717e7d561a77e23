// Every maze checked on its grid: each wall on a grid line between two cells, in table
// order, the border closed, every cell reachable and the shortest route from start to
// target as long as the maze was drawn up with.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <queue>
#include <tuple>

#include "games/MazeLayouts.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 6;
// Lines run from the top down, so y falls as the index grows. There is one line more than there
// are rows or columns, as both outer borders count.
constexpr float kLineY[kRows + 1] = {671, 575, 480, 385, 290, 194, 100};
constexpr float kLineX[kColumns + 1] = {130, 226, 322, 416, 512, 608, 703, 798, 894};
// Wall centres along a line: x for horizontal walls here, y for vertical ones in the next table.
// They are listed, not computed, because some are a little off the middle: 226 and 322 average
// 274, but the table has 273.
constexpr float kColumnX[kColumns] = {178, 273, 368, 463, 558, 653, 748, 843};
constexpr float kRowY[kRows] = {621, 527, 433, 339, 244, 150};

// Compares floats exactly, which works because the layouts must use the very numbers of these
// tables. A value that is not listed gives -1.
template <std::size_t N>
int indexOf(const float (&values)[N], float value) {
    const auto* at = std::find(std::begin(values), std::end(values), value);
    return at == std::end(values) ? -1 : static_cast<int>(at - std::begin(values));
}

struct Cell {
    int column;  // 1 .. 8 from the left
    int row;     // 1 .. 6 from the top
    bool operator==(const Cell&) const = default;
};

// The cell whose lines enclose the point.
Cell cellOf(const eng::Vec2& p) {
    // Zero means no column or row was found. A point on a line or outside the grid keeps it and so
    // equals no expected cell, since those count from 1. For example, (178, 433) lies between x
    // 130 and 226 and between y 480 and 385: column 1, row 3.
    Cell cell{0, 0};
    for (int c = 0; c < kColumns; ++c)
        if (p.x > kLineX[c] && p.x < kLineX[c + 1]) cell.column = c + 1;
    for (int r = 0; r < kRows; ++r)
        if (p.y < kLineY[r] && p.y > kLineY[r + 1]) cell.row = r + 1;
    return cell;
}

// The walls of a layout on the grid: horizontal[line][column], vertical[line][row].
struct Grid {
    // With indices from 0, horizontal[r] lies above row r and horizontal[r + 1] below it;
    // vertical[c] lies left of column c and vertical[c + 1] right of it.
    bool horizontal[kRows + 1][kColumns] = {};
    bool vertical[kColumns + 1][kRows] = {};
};

// Cell steps from `from` to every cell; -1 where it cannot be reached.
std::array<std::array<int, kRows>, kColumns> stepsFrom(const Grid& grid, Cell from) {
    // A breadth-first search: cells leave the queue in order of distance, so the first count
    // written to a cell is its shortest.
    std::array<std::array<int, kRows>, kColumns> steps;
    for (auto& column : steps) column.fill(-1);
    std::queue<Cell> next;
    steps[from.column - 1][from.row - 1] = 0;
    next.push(from);
    while (!next.empty()) {
        const Cell at = next.front();
        next.pop();
        const int c = at.column - 1, r = at.row - 1;
        auto go = [&](int toC, int toR, bool wall) {
            // A count of 0 or more also marks a cell as visited. It is set when the cell is
            // queued, so no cell is queued twice and loops in a maze cannot keep the search
            // running.
            if (wall || steps[toC][toR] >= 0) return;
            steps[toC][toR] = steps[c][r] + 1;
            next.push({toC + 1, toR + 1});
        };
        // The range checks keep the search on the grid even if a border wall is missing, so a
        // broken layout fails its checks instead of indexing outside the arrays.
        if (r > 0) go(c, r - 1, grid.horizontal[r][c]);
        if (r < kRows - 1) go(c, r + 1, grid.horizontal[r + 1][c]);
        if (c > 0) go(c - 1, r, grid.vertical[c][r]);
        if (c < kColumns - 1) go(c + 1, r, grid.vertical[c + 1][r]);
    }
    return steps;
}

// What one maze must measure: its walls by kind, the cells of its start and target, and the cell
// steps between them.
struct Case {
    int layout;
    int horizontalWalls;
    int verticalWalls;
    Cell start;
    Cell target;
    int shortestRoute;
};

// The two wall counts of each row add up to 63, as in 34 + 29 for the first maze.
constexpr Case kCases[] = {
    {1, 34, 29, {6, 3}, {5, 6}, 18}, {2, 33, 30, {8, 3}, {3, 4}, 28}, {3, 32, 31, {3, 3}, {6, 3}, 31},
    {4, 30, 33, {5, 4}, {4, 3}, 32}, {5, 33, 30, {8, 6}, {1, 1}, 24},
};

TEST(MazeLayouts, EveryLayoutIsAClosedMazeWithItsRoute) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.layout);
        const MazeLayout& layout = kMazeLayouts[c.layout - 1];
        // The grid has 7 * 8 + 9 * 6 = 110 wall places. Joining 48 cells without a loop takes 47
        // openings, which leaves 63 walls. Together with the check that every cell is reachable,
        // this means exactly one route between any two cells.
        ASSERT_EQ(layout.wallCount, 63);

        Grid grid;
        int horizontal = 0, vertical = 0;
        // Sorts before any wall, because the first part of a real entry is 0 or 1.
        std::tuple<int, int, int> previous{-1, 0, 0};
        for (int k = 0; k < layout.wallCount; ++k) {
            const eng::Vec2& at = layout.wallPos[k];
            const bool isVertical = layout.wallVertical[k] != 0;
            // A vertical wall takes its line from x and its row from y; a horizontal one takes its
            // line from y and its column from x.
            const int line = isVertical ? indexOf(kLineX, at.x) : indexOf(kLineY, at.y);
            const int place = isVertical ? indexOf(kRowY, at.y) : indexOf(kColumnX, at.x);
            // Must stop the test here, since -1 would index outside the grid just below.
            ASSERT_TRUE(line >= 0 && place >= 0) << "wall " << k << " off the grid at " << at.x << ", " << at.y;
            bool& wall = isVertical ? grid.vertical[line][place] : grid.horizontal[line][place];
            EXPECT_FALSE(wall) << "wall " << k << " twice";
            wall = true;
            ++(isVertical ? vertical : horizontal);
            // Table order is all horizontal walls, then all vertical ones, each by line and then
            // by place along it. The comparison is strict, so a repeated wall fails here too.
            const std::tuple<int, int, int> order{isVertical, line, place};
            EXPECT_LT(previous, order) << "wall " << k << " out of order";
            previous = order;
        }
        EXPECT_EQ(horizontal, c.horizontalWalls);
        EXPECT_EQ(vertical, c.verticalWalls);
        for (int column = 0; column < kColumns; ++column)
            EXPECT_TRUE(grid.horizontal[0][column] && grid.horizontal[kRows][column]) << "column " << column + 1;
        for (int row = 0; row < kRows; ++row)
            EXPECT_TRUE(grid.vertical[0][row] && grid.vertical[kColumns][row]) << "row " << row + 1;

        // Every listed point must lie in the same cell, so the route is equally long whichever one
        // is used.
        for (int i = 0; i < MazeLayout::kPointCount; ++i) {
            EXPECT_EQ(cellOf(layout.startPoints[i]), c.start) << "start " << i;
            EXPECT_EQ(cellOf(layout.targetPoints[i]), c.target) << "target " << i;
        }
        const auto steps = stepsFrom(grid, c.start);
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row)
                EXPECT_GE(steps[column][row], 0) << "cell " << column + 1 << ", " << row + 1 << " cut off";
        // Cells count from 1 and the array from 0, hence the shift. The count is of moves between
        // cells, so the start itself adds nothing.
        EXPECT_EQ(steps[c.target.column - 1][c.target.row - 1], c.shortestRoute);
    }
}

}  // namespace
