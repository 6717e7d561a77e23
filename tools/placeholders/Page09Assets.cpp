// Stand-ins of story page 9.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

// Each character inside its own target, clear of the others where the targets are.
constexpr Picture kPage9Pictures[] = {
    {"gfx/SceneRead09/Background.jpg", 1024, 768},
    {"gfx/SceneRead09/Kelinci.png", 80, 200},
    {"gfx/SceneRead09/Tupai.png", 80, 120},
    {"gfx/SceneRead09/KuraGirlyBadan.png", 120, 110},  // both the girl's and the sporty turtle's body
    {"gfx/SceneRead09/KuraGirlyKepala.png", 70, 60},
    {"gfx/SceneRead09/KuraSportyKepala.png", 70, 60},
    {"gfx/SceneRead09/KuraBiasaBadan.png", 180, 120},
    {"gfx/SceneRead09/KuraBiasaKepala.png", 396, 144},  // two 198 x 144 frames side by side
    {"gfx/SceneRead09/PisangDaun.png", 80, 280},
    {"gfx/SceneRead09/MonyetEkor.png", 60, 30},
    {"gfx/SceneRead09/MonyetRoh.png", 100, 120},
    {"gfx/SceneRead09/MonyetBadan.png", 220, 120},
    {"gfx/SceneRead09/MonyetBusaMulut.png", 30, 20},
    {"gfx/SceneRead09/MonyetMataKanan.png", 20, 20},
    {"gfx/SceneRead09/MonyetMataKiri.png", 20, 20},
    {"gfx/SceneRead09/Foreground.png", 1024, 250},
};
constexpr const char* kPage9Sounds[] = {
    "sfx/Shared/BS01",     "sfx/vid09a",           "sfx/vid09b",          "sfx/vid09c",          "sfx/vid09d",
    "sfx/Shared/08Monyet", "sfx/Shared/04Terbang", "sfx/Shared/09Kura1",  "sfx/Shared/07Kura1",  "sfx/Shared/07Kura2",
    "sfx/Shared/07Kura3",  "sfx/Shared/09Jalan1",  "sfx/Shared/09Jalan2", "sfx/Shared/09Jalan3", "sfx/Shared/03Rakun",
    "sfx/Shared/03Tupai",  "sfx/Shared/04Pohon",
};

}  // namespace

const AssetSet kPage9{kPage9Pictures, kPage9Sounds};

}  // namespace placeholders
