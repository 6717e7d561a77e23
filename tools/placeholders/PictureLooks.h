#pragma once
// How a stand-in picture looks, decided from its path and size: the characters in colours
// told apart by a word of their name (turtle, monkey, crocodile, flower, banana, tree, ...),
// other pictures in their screen's colour; layers and big pictures see-through, so the
// characters behind them stay in sight, and so the story's narration panel and Home
// button, which stand over tap targets; buttons, tiles and pictures of words with a
// caption a person reads (the screen a button leads to, a tile's letter, an instruction);
// a frame sheet's cells each a box of its own; the second picture of each
// find-the-differences pair marked at the game's spots; particle textures a soft star;
// holders the screens keep invisible clear.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace placeholders {

struct Rgb {
    uint8_t r, g, b;
};

// A rectangle in picture pixels, from the top left.
struct PixelBox {
    int x, y, width, height;
};

struct PixelSize {
    int width = 0, height = 0;
};

// The size of the cells each frame sheet is cut into, by the sheet's path under the asset
// root (book/SheetCells.h reads them from the screens).
using SheetCells = std::map<std::string, PixelSize>;

struct Look {
    Rgb fill{};
    uint8_t fillAlpha = 255;
    std::string caption;          // written large in the middle; empty for none
    std::vector<PixelBox> marks;  // each drawn as a dot that stands out
    // A frame sheet's cells, each outlined, numbered and named; empty for a picture
    // shown whole, which is one box with its caption.
    std::vector<PixelBox> frames;
    bool star = false;   // only a soft star on clear ground
    bool clear = false;  // nothing at all
};

// A sheet's cell size (none for a picture shown whole) gives its frames.
Look lookOf(const std::string& path, int width, int height, Rgb screenColour, PixelSize cell = {});

// The caption of a picture (by its path under the asset root), empty for none.
std::string captionOf(const std::string& path);

}  // namespace placeholders
