#pragma once
// The cells the screens cut their frame sheets into, read from the screens themselves:
// each is built over the pictures under root and run a few seconds, and a picture that a
// sprite shows only part of is a sheet of cells of that part's size, side by side and row
// under row, as every sheet of the book is laid out.
#include <string>

#include "tools/placeholders/PictureLooks.h"

namespace placeholders {

SheetCells sheetCells(const std::string& root);

}  // namespace placeholders
