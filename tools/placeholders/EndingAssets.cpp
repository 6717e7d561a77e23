// Stand-ins of the ending page. Like every stand-in set it brings no font: the page's two
// labels are then empty.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

// Close 930..1010 x 674..754; the mascot about 32..228 x 83..317 (as it hops, up to 347);
// the grandmother, tilted, about 700..1030 x 60..420.
constexpr Picture kEndingPictures[] = {
    {"gfx/BackgroundNotif.jpg", 1024, 768}, {"gfx/PanelTamat.png", 800, 560}, {"gfx/Tamat.png", 300, 100},
    {"gfx/ButtonClose.png", 80, 80},        {"gfx/TamatTiko.png", 392, 233},  // two 196 x 233 frames side by side
    {"gfx/TamatNenek.png", 606, 345},                                         // two 303 x 345 frames side by side
};
constexpr const char* kEndingSounds[] = {
    "sfx/tamat", "sfx/theme", "sfx/tamat_bye", "sfx/tamat_nenek", "sfx/touch",
};

}  // namespace

const AssetSet kEnding{kEndingPictures, kEndingSounds};

}  // namespace placeholders
