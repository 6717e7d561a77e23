// tiko_placeholders DIR: writes the stand-in book under DIR: pictures a person can tell
// apart, the narration spoken from each page's own lines, tones, music loops and the
// screens' font, so the runner shows and sounds every screen built so far.
#include <cstdio>
#include <string>

#include "tools/placeholders/PlaceholderAssets.h"
#include "tools/placeholders/book/PageLines.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tiko_placeholders DIR\n");
        return 2;
    }
    std::string error;
    // The pages are built over their pictures to read their lines, then everything is written.
    if (!placeholders::writeAll(argv[1], &error)) {
        std::fprintf(stderr, "tiko_placeholders: %s\n", error.c_str());
        return 1;
    }
    const auto lines = placeholders::pageLines(argv[1]);
    const placeholders::Book book{[&lines](const std::string& sound) {
        auto it = lines.find(sound);
        return it == lines.end() ? std::string() : it->second;
    }};
    if (!placeholders::writeAll(argv[1], &error, &book)) {
        std::fprintf(stderr, "tiko_placeholders: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
