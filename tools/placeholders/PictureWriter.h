#pragma once
// A stand-in picture a person can tell apart: the screen's colour, a dark outline, and
// the part's name written across it; a frame sheet of square cells side by side has each
// cell outlined and numbered in its corner.
#include <cstdint>
#include <string>

namespace placeholders {

struct Rgb {
    uint8_t r, g, b;
};

// False when the file cannot be written. ".jpg" is written as JPEG, anything else as PNG.
bool writePicture(const std::string& file, const std::string& path, int width, int height, Rgb colour);

}  // namespace placeholders
