// Stand-ins of story page 7. Each target's hit point in the tests lies on its own part:
// the monkey's head, the turtles' heads, the crocodile's head, the rabbit, the hen and
// each flower; the ship lies clear of every target.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

constexpr Picture kPage7Pictures[] = {
    {"gfx/SceneRead07/Background01.jpg", 1024, 768},
    {"gfx/SceneRead07/KapalLewat.png", 200, 100},
    {"gfx/SceneRead07/Background02.png", 1024, 768},
    {"gfx/SceneRead07/Ayam.png", 172, 93},  // two 86 x 93 cells side by side
    {"gfx/SceneRead07/AyamSarang.png", 120, 50},
    {"gfx/SceneRead07/BuayaKepala.png", 120, 80},
    {"gfx/SceneRead07/BuayaTanganKanan.png", 40, 60},
    {"gfx/SceneRead07/BuayaTanganKiri.png", 40, 60},
    {"gfx/SceneRead07/Bunga01Do.png", 40, 70},
    {"gfx/SceneRead07/Bunga02Re.png", 40, 70},
    {"gfx/SceneRead07/Bunga03Mi.png", 40, 70},
    {"gfx/SceneRead07/Bunga04Fa.png", 40, 70},
    {"gfx/SceneRead07/Bunga05Sol.png", 40, 70},
    {"gfx/SceneRead07/Bunga06La.png", 40, 70},
    {"gfx/SceneRead07/Bunga07Si.png", 40, 70},
    {"gfx/SceneRead07/Bunga08Doo.png", 40, 70},
    {"gfx/SceneRead07/DaunTutupBuaya.png", 260, 100},
    {"gfx/SceneRead07/Kelinci.png", 80, 120},
    {"gfx/SceneRead07/KuraBiasaAsapMarah01.png", 40, 40},
    {"gfx/SceneRead07/KuraBiasaAsapMarah02.png", 40, 40},
    {"gfx/SceneRead07/KuraBiasaBadan.png", 200, 120},
    {"gfx/SceneRead07/KuraBiasaKepala.png", 218, 106},  // two 109 x 106 cells side by side
    {"gfx/SceneRead07/KuraGirlyKepala.png", 80, 70},
    {"gfx/SceneRead07/KuraSportyKepala.png", 90, 80},
    {"gfx/SceneRead07/KuraSportyUratnadi.png", 20, 20},
    {"gfx/SceneRead07/PisangKeroyokan.png", 120, 100},
    {"gfx/SceneRead07/Pisang01.png", 30, 50},
    {"gfx/SceneRead07/Pisang02.png", 30, 50},
    {"gfx/SceneRead07/MonyetTangan.png", 100, 40},
    {"gfx/SceneRead07/MonyetBadan.png", 160, 180},
    {"gfx/SceneRead07/MonyetKaki.png", 80, 80},
    {"gfx/SceneRead07/MonyetKepala.png", 120, 100},
    {"gfx/SceneRead07/MonyetMulut.png", 40, 20},
    {"gfx/SceneRead07/Tupai.png", 60, 60},
    {"gfx/SceneRead07/Foreground.png", 1024, 260},
    {"gfx/SceneRead07/KulitPisang.png", 40, 30},
};
constexpr const char* kPage7Sounds[] = {
    "sfx/Shared/BS3",
    "sfx/vid07a",
    "sfx/vid07b",
    "sfx/vid07c",
    "sfx/vid07d",
    "sfx/Shared/07Monyet",
    "sfx/Shared/02Batu2",
    "sfx/Shared/02Turun",
    "sfx/Shared/07Asap",
    "sfx/Shared/07Kura1",
    "sfx/Shared/07Kura2",
    "sfx/Shared/07Kura3",
    "sfx/Shared/04Pohon",
    "sfx/Shared/07Buaya",
    "sfx/Shared/03Rakun",
    "sfx/Shared/03Tupai",
    "sfx/Shared/02Batu1",
    "sfx/Shared/07Ayam",
    "sfx/Shared/07Bunga01Do",
    "sfx/Shared/07Bunga02Re",
    "sfx/Shared/07Bunga03Mi",
    "sfx/Shared/07Bunga04Fa",
    "sfx/Shared/07Bunga05Sol",
    "sfx/Shared/07Bunga06La",
    "sfx/Shared/07Bunga07Si",
    "sfx/Shared/07Bunga08Doo",
};

}  // namespace

const AssetSet kPage7{kPage7Pictures, kPage7Sounds};

}  // namespace placeholders
