#pragma once
// A stand-in picture a person can tell apart: filled as its look says, a dark outline,
// the part's name small in its lower left corner, its caption large in the middle, its
// marks as dots; a frame sheet has each frame outlined, numbered in its upper left corner
// and named in its lower left. A star look is a soft star on clear ground and nothing
// else; a clear look is clear.
#include <string>

#include "tools/placeholders/PictureLooks.h"

namespace placeholders {

// False when the file cannot be written. ".jpg" is written as JPEG, anything else as PNG.
bool writePicture(const std::string& file, const std::string& path, int width, int height, const Look& look);

}  // namespace placeholders
