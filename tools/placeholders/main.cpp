// tiko_placeholders DIR: writes stand-in pictures and sounds for the screens built so far
// under DIR, so the runner can be driven by taps without the app's own assets.
#include <cstdio>
#include <string>

#include "tools/placeholders/PlaceholderAssets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tiko_placeholders DIR\n");
        return 2;
    }
    std::string error;
    if (!placeholders::writeAll(argv[1], &error)) {
        std::fprintf(stderr, "tiko_placeholders: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
