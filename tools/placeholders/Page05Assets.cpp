// Stand-ins of story page 5. Each target's usual tap point lies on one of its own parts:
// the girl turtle's head (300, 440) and the snail (930, 380) clear of their overlaps, the
// sporty turtle's body (785, 191), the turtle's body (322, 233), and the bat, the rabbit,
// the beetle, the squirrel and the banana tree at their places. The second background
// layer is a band, so the rabbit behind it stays in sight.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

constexpr Picture kPictures[] = {
    {"gfx/SceneRead05/Background01.jpg", 1024, 768},
    {"gfx/SceneRead05/Kelinci.png", 60, 100},
    {"gfx/SceneRead05/Background2.png", 300, 40},
    {"gfx/SceneRead05/PohonPisang.png", 80, 300},
    {"gfx/SceneRead05/GundukanPisang.png", 150, 50},
    {"gfx/SceneRead05/Kelelawar.png", 262, 97},  // 2 cells of 131 x 97
    {"gfx/SceneRead05/KuraGirlyBadan.png", 160, 120},
    {"gfx/SceneRead05/KuraGirlyBahu.png", 40, 40},
    {"gfx/SceneRead05/KuraGirlyTangan.png", 40, 60},
    {"gfx/SceneRead05/KuraGirlyKepala.png", 60, 50},
    {"gfx/SceneRead05/KuraGirlyBrosBunga.png", 20, 20},
    {"gfx/SceneRead05/KuraBiasaBahu.png", 40, 40},
    {"gfx/SceneRead05/KuraBiasaBadan.png", 180, 120},
    {"gfx/SceneRead05/KuraBiasaTangan.png", 40, 60},
    {"gfx/SceneRead05/KuraBiasaKepala.png", 60, 50},
    {"gfx/SceneRead05/KuraSportyBadan.png", 160, 120},
    {"gfx/SceneRead05/KuraSportyKepala.png", 60, 50},
    {"gfx/SceneRead05/KuraSportyHeadband.png", 60, 20},
    {"gfx/SceneRead05/SiputMaho.png", 80, 50},
    {"gfx/SceneRead05/RumputIlalang.png", 60, 120},
    {"gfx/SceneRead05/Tupai01.png", 60, 60},
    {"gfx/SceneRead05/Tupai02.png", 60, 60},
    {"gfx/SceneRead05/Foreground.png", 1024, 100},
    {"gfx/SceneRead05/Kumbang.png", 228, 102},  // 2 cells of 114 x 102
};
constexpr const char* kSounds[] = {
    "sfx/Shared/BS01",    "sfx/vid05a",           "sfx/vid05b",         "sfx/vid05c",           "sfx/vid05d",
    "sfx/Shared/05Kura3", "sfx/Shared/04Sinar",   "sfx/Shared/05Kura2", "sfx/Shared/05Kura1",   "sfx/Shared/05Lawa",
    "sfx/Shared/05Lawa2", "sfx/Shared/05Kelinci", "sfx/Shared/01Bunga", "sfx/Shared/05Kumbang", "sfx/Shared/03Tupai",
    "sfx/Shared/02Turun", "sfx/Shared/04Pohon",
};

}  // namespace

const AssetSet kPage5{kPictures, kSounds};

}  // namespace placeholders
