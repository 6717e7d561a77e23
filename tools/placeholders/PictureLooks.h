#pragma once
// How a stand-in picture looks, decided from its path and size: the characters in colours
// told apart by a word of their name (turtle, monkey, crocodile, flower, banana, tree, ...),
// other pictures in their screen's colour; layers and big pictures see-through, so the
// characters behind them stay in sight; buttons and tiles with a caption a person reads
// (the screen a button leads to, a tile's letter); the second picture of each
// find-the-differences pair marked at the game's spots; particle textures a soft star.
#include <cstdint>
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

struct Look {
    Rgb fill{};
    uint8_t fillAlpha = 255;
    std::string caption;          // written large in the middle; empty for none
    std::vector<PixelBox> marks;  // each drawn as a dot that stands out
    bool star = false;            // only a soft star on clear ground
};

Look lookOf(const std::string& path, int width, int height, Rgb screenColour);

// The caption of a picture (by its path under the asset root), empty for none.
std::string captionOf(const std::string& path);

}  // namespace placeholders
