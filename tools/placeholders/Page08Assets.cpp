// Stand-ins of story page 8.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

// The turtles stand inside 390..600 x 100..430, the monkey inside 612..812 x 400..600 and
// the hanging bunch inside 812..1012 x 400..600, as their targets do.
constexpr Picture kPage8Pictures[] = {
    {"gfx/SceneRead08/Background.jpg", 1024, 768},        {"gfx/SceneRead08/KuraGirlyTanganKiri.png", 40, 60},
    {"gfx/SceneRead08/PisangPohon.png", 200, 500},        {"gfx/SceneRead08/GundukanPisang.png", 160, 60},
    {"gfx/SceneRead08/KuraGirlyBadan.png", 110, 120},     {"gfx/SceneRead08/KuraGirlyKepala.png", 70, 60},
    {"gfx/SceneRead08/KuraGirlyTanganKanan.png", 40, 60}, {"gfx/SceneRead08/KuraBiasaKepala.png", 70, 60},
    {"gfx/SceneRead08/KuraBiasaBadan.png", 120, 110},     {"gfx/SceneRead08/KuraBiasaKaki.png", 40, 50},
    {"gfx/SceneRead08/KuraBiasaTangan.png", 50, 30},      {"gfx/SceneRead08/KuraBiasaUratNadi.png", 16, 16},
    {"gfx/SceneRead08/KuraBiasaUratNadi2.png", 16, 16},   {"gfx/SceneRead08/KuraSportyKepala.png", 70, 60},
    {"gfx/SceneRead08/KuraSportyBadan.png", 110, 120},    {"gfx/SceneRead08/KuraSportyTangan.png", 50, 30},
    {"gfx/SceneRead08/MonyetEkor.png", 30, 80},           {"gfx/SceneRead08/Monyetbadan.png", 120, 150},
    {"gfx/SceneRead08/MonyetMataKanan.png", 20, 20},      {"gfx/SceneRead08/MonyetMataKiri.png", 20, 20},
    {"gfx/SceneRead08/PisangGundalGandul.png", 80, 140},  {"gfx/SceneRead08/Foreground.png", 1024, 250},
};
// Names carry no extension, since ".ogg" is added after them: "sfx/vid08a" stands for
// "sfx/vid08a.ogg". The number in a shared name does not tie it to one page. The three "07Kura"
// sounds are also listed by pages 7 and 9, and "04Pohon" by pages 4, 5, 7 and 9, so a rename here
// has to be made in those lists too.
constexpr const char* kPage8Sounds[] = {
    "sfx/Shared/BS2",      "sfx/vid08a",         "sfx/vid08b",         "sfx/vid08c",
    "sfx/vid08d",          "sfx/Shared/07Kura1", "sfx/Shared/07Kura2", "sfx/Shared/07Kura3",
    "sfx/Shared/08Monyet", "sfx/Shared/08Mata",  "sfx/Shared/08Pohon", "sfx/Shared/04Pohon",
};

}  // namespace

// Pictures go first, then sounds. Both arrays have static storage, so they last as long as the
// program. A namespace-scope const stays private to its file unless an extern declaration comes
// before it, so the header has to be included above.
const AssetSet kPage8{kPage8Pictures, kPage8Sounds};

}  // namespace placeholders
