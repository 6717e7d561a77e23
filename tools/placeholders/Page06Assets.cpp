// Stand-ins of story page 6. Each target's hit point in the tests lies on its own part:
// the monkey's head, the turtles' heads, the hat turtle, the mole, the crab, the frog.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

constexpr Picture kPage6Pictures[] = {
    {"gfx/SceneRead06/Background.jpg", 1024, 768},
    {"gfx/SceneRead06/Tikustanah.png", 80, 80},  // placed at its centre, it stands on (256, 517)
    {"gfx/SceneRead06/DaunSembunyiTikusTanah.png", 150, 100},
    {"gfx/SceneRead06/Kodok.png", 90, 80},
    {"gfx/SceneRead06/IlalangSembunyiKodok.png", 120, 100},
    {"gfx/SceneRead06/Kepiting.png", 100, 70},
    {"gfx/SceneRead06/JamurSembunyiKepiting.png", 100, 60},
    {"gfx/SceneRead06/KuraBiasaBadan.png", 260, 160},
    {"gfx/SceneRead06/KuraBiasaKepala.png", 100, 80},
    {"gfx/SceneRead06/KuraGirlyBadan.png", 200, 140},
    {"gfx/SceneRead06/KuraGirlyKepala.png", 80, 70},
    {"gfx/SceneRead06/KuraGirlyBros.png", 24, 24},
    {"gfx/SceneRead06/KuraSporty.png", 618, 270},  // two 309 x 270 cells side by side
    {"gfx/SceneRead06/MonyetEkor.png", 444, 324},  // twelve 74 x 162 cells, two rows of six
    {"gfx/SceneRead06/MonyetTelingaKanan.png", 50, 60},
    {"gfx/SceneRead06/MonyetTelingaKiri.png", 50, 60},
    {"gfx/SceneRead06/MonyetKepala.png", 160, 130},
    {"gfx/SceneRead06/MonyetTangan.png", 100, 60},
    {"gfx/SceneRead06/MonyetBadan.png", 180, 200},
    {"gfx/SceneRead06/Foreground.png", 1024, 252},
};
constexpr const char* kPage6Sounds[] = {
    "sfx/Shared/BS06",
    "sfx/vid06a",
    "sfx/vid06b",
    "sfx/vid06c",
    "sfx/vid06d",
    "sfx/Shared/06Monyet",
    "sfx/Shared/06Kura1",
    "sfx/Shared/06Kura2",
    "sfx/Shared/06KuraTutup",
    "sfx/Shared/04Sinar",
    "sfx/Shared/06Kura3",
    "sfx/Shared/06Tikus",
    "sfx/Shared/02Batu1",
    "sfx/Shared/06Kepiting",
    "sfx/Shared/06Katak",
};

}  // namespace

const AssetSet kPage6{kPage6Pictures, kPage6Sounds};

}  // namespace placeholders
