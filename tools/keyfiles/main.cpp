// tiko_keyfiles ARCHIVE ASSET_ROOT [SPLIT]
// Writes the scrambled settings store's key files for ARCHIVE (a zip whose first entry
// has at least 100 bytes and whose second has at least 3) into ASSET_ROOT. SPLIT is the
// size in bytes of the first file; by default the archive is cut in the middle.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/keyfiles/KeyFiles.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: tiko_keyfiles ARCHIVE ASSET_ROOT [SPLIT]\n");
    return 2;
}

bool parseSplit(const char* text, std::size_t& split) {
    char* end = nullptr;
    unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || text[0] == '-' || value == 0) return false;
    split = static_cast<std::size_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return usage();
    std::size_t split = 0;
    if (argc == 4 && !parseSplit(argv[3], split)) return usage();
    std::string problem;
    if (!keyfiles::writeKeyFiles(argv[1], argv[2], split, &problem)) {
        std::fprintf(stderr, "tiko_keyfiles: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
