#pragma once
// What the book's voice reads, from the screens themselves: each story page's four lines
// (voice name "sfx/vid01a" to its line) and the ending's moral ("sfx/tamat"), each with
// the time its screen gives it in automatic reading (from the line's start to the next
// line's, or to the page turn).
#include <map>
#include <string>

namespace placeholders {

struct ReadLine {
    std::string text;
    double slot = 0;  // seconds
};

// Builds and reads each screen once over the pictures and sounds under root (nothing is
// kept). The fonts must be there for the ending's moral.
std::map<std::string, ReadLine> pageLines(const std::string& root);

}  // namespace placeholders
