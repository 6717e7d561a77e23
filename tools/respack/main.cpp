// tiko_respack FOLDER ASSET_ROOT [COMPANION [MARKER_POSITION]]
// Packs FOLDER into the resource pack and its companion file under ASSET_ROOT.
// COMPANION is the variable part of the password (random when empty or left out);
// MARKER_POSITION where the marker goes (random by default).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/respack/ResPack.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: tiko_respack FOLDER ASSET_ROOT [COMPANION [MARKER_POSITION]]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) return usage();
    respack::Request request{argv[1], argv[2], argc > 3 ? argv[3] : "", std::nullopt};
    if (argc == 5) {
        char* end = nullptr;
        const unsigned long long position = std::strtoull(argv[4], &end, 10);
        if (end == argv[4] || *end != '\0' || argv[4][0] == '-') return usage();
        request.markerPosition = static_cast<std::size_t>(position);
    }
    std::string problem;
    if (!respack::makePack(request, &problem)) {
        std::fprintf(stderr, "tiko_respack: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
