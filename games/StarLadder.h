#pragma once
// The stars a game's final score earns: each band from its lowest score up to the next
// band's. Bands run from the top; a score below every band earns none.
#include <span>

struct StarBand {
    int lowestScore;
    int stars;
};

using StarLadder = std::span<const StarBand>;

inline int starsFor(StarLadder ladder, int score) {
    for (const StarBand& band : ladder)
        if (score >= band.lowestScore) return band.stars;
    return 0;
}
