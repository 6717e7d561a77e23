// tiko_placeholders DIR: writes the stand-in book under DIR: pictures a person can tell
// apart, each frame of a sheet a box of its own as the screens cut it, the narration
// spoken from each page's own lines and the moral from the ending, the games' words and
// praise, tones, music loops and the screens' fonts, so the runner shows and sounds every
// screen.
#include <cstdio>
#include <string>

#include "tools/placeholders/PlaceholderAssets.h"
#include "tools/placeholders/book/PageLines.h"
#include "tools/placeholders/book/SheetCells.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tiko_placeholders DIR\n");
        return 2;
    }
    std::string error;
    // The screens are built over their pictures and fonts to read and time their lines and
    // see how they cut their sheets, then everything is written.
    if (!placeholders::writeAll(argv[1], &error) || !placeholders::writeFonts(argv[1], &error)) {
        std::fprintf(stderr, "tiko_placeholders: %s\n", error.c_str());
        return 1;
    }
    const auto lines = placeholders::pageLines(argv[1]);
    const placeholders::SheetCells cells = placeholders::sheetCells(argv[1]);
    auto find = [&lines](const std::string& sound) {
        auto it = lines.find(sound);
        return it == lines.end() ? placeholders::ReadLine() : it->second;
    };
    const placeholders::Book book{[&find](const std::string& sound) { return find(sound).text; },
                                  [&find](const std::string& sound) { return find(sound).slot; }};
    if (!placeholders::writeAll(argv[1], &error, &book, &cells)) {
        std::fprintf(stderr, "tiko_placeholders: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
