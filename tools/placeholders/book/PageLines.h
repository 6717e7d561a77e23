#pragma once
// The narration of every story page built so far, read from the pages themselves: voice
// name ("sfx/vid01a") to the line it speaks.
#include <map>
#include <string>

namespace placeholders {

// Builds each page once over the pictures under root (nothing is run or kept).
std::map<std::string, std::string> pageLines(const std::string& root);

}  // namespace placeholders
