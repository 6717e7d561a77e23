#include "games/MazeLayouts.h"

#include <string_view>

namespace {

// The grid is placed by hand: its spacing varies from 94 to 96 points.
constexpr float kHorizontalLineY[] = {671, 575, 480, 385, 290, 194, 100};          // H0 .. H6, from the top
constexpr float kVerticalLineX[] = {130, 226, 322, 416, 512, 608, 703, 798, 894};  // V0 .. V8, from the left
constexpr float kColumnX[] = {178, 273, 368, 463, 558, 653, 748, 843};             // columns 1 .. 8
constexpr float kRowY[] = {621, 527, 433, 339, 244, 150};                          // rows 1 .. 6, from the top

// One maze as it is drawn up: for each line the columns (H lines) or rows (V lines) that
// carry a wall, as digits; "-" for a line without walls.
struct MazeLines {
    std::array<std::string_view, 7> horizontal;
    std::array<std::string_view, 9> vertical;
    eng::Vec2 start;
    eng::Vec2 target;
};

constexpr MazeLayout layoutOf(const MazeLines& lines) {
    MazeLayout layout;
    auto addWall = [&layout](eng::Vec2 at, int vertical) {
        layout.wallPos[layout.wallCount] = at;
        layout.wallVertical[layout.wallCount] = vertical;
        ++layout.wallCount;
    };
    for (int line = 0; line < 7; ++line)
        for (char column : lines.horizontal[line])
            if (column != '-') addWall({kColumnX[column - '1'], kHorizontalLineY[line]}, 0);
    for (int line = 0; line < 9; ++line)
        for (char row : lines.vertical[line])
            if (row != '-') addWall({kVerticalLineX[line], kRowY[row - '1']}, 1);
    layout.startPoints.fill(lines.start);
    layout.targetPoints.fill(lines.target);
    return layout;
}

constexpr std::string_view kFullRow = "12345678";
constexpr std::string_view kFullColumn = "123456";

}  // namespace

// Built while compiling: a line with a wall too many does not build.
constexpr std::array<MazeLayout, kMazeLayoutCount> kMazeLayouts{
    layoutOf({{kFullRow, "2357", "267", "38", "247", "134568", kFullRow},
              {kFullColumn, "234", "5", "34", "12346", "34", "1345", "-", kFullColumn},
              {656, 433},
              {561, 145}}),
    layoutOf({{kFullRow, "2478", "35", "238", "3567", "4578", kFullRow},
              {kFullColumn, "2345", "6", "245", "134", "236", "234", "3", kFullColumn},
              {846, 432},
              {368, 336}}),
    layoutOf({{kFullRow, "26", "134567", "368", "345", "25", kFullRow},
              {kFullColumn, "456", "23", "15", "2346", "5", "1345", "246", kFullColumn},
              {369, 433},
              {657, 430}}),
    layoutOf({{kFullRow, "567", "23478", "3", "4567", "1", kFullRow},
              {kFullColumn, "234", "1456", "235", "346", "2345", "36", "45", kFullColumn},
              {559, 337},
              {464, 430}}),
    layoutOf({{kFullRow, "135", "4567", "2378", "124", "567", kFullRow},
              {kFullColumn, "236", "25", "1356", "4", "2345", "14", "25", kFullColumn},
              {845, 144},
              {180, 626}}),
};
