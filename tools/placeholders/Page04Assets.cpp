// Stand-ins of story page 4. Each target's usual tap point lies on one of its own parts:
// the turtle's body (200, 240), the trunk (270, 560), the monkey's body (912, 228), the
// rabbit (470, 520) and the squirrel (537, 393) clear of their overlaps, the right piece
// of the log (700, 560), the mangoes and orange 2 at their centres, orange 1 above the
// Home button (40, 758), orange 3 left of the voice switch's upper place (815, 735).
// Picture names are as the page spells them, "tupai.png" and "Pisanggundukan.png" too.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

constexpr Picture kPictures[] = {
    {"gfx/SceneRead04/Background.jpg", 1024, 768},
    {"gfx/SceneRead04/BuahJeruk01.png", 60, 60},
    {"gfx/SceneRead04/BuahMangga01.png", 50, 60},
    {"gfx/SceneRead04/BuayaKayu01.png", 60, 40},
    {"gfx/SceneRead04/BuayaGergaji.png", 30, 100},
    {"gfx/SceneRead04/BuayaIngus.png", 40, 40},
    {"gfx/SceneRead04/Kelinci.png", 50, 120},
    {"gfx/SceneRead04/PisangRumput.png", 100, 40},
    {"gfx/SceneRead04/PisangPohon.png", 60, 300},
    {"gfx/SceneRead04/tupai.png", 60, 80},
    {"gfx/SceneRead04/PisangDaun.png", 60, 40},
    {"gfx/SceneRead04/PisangGlow.png", 100, 100},
    {"gfx/SceneRead04/PisangBuah.png", 60, 80},
    {"gfx/SceneRead04/Pisanggundukan.png", 150, 50},
    {"gfx/SceneRead04/KuraBadan.png", 180, 120},
    {"gfx/SceneRead04/KuraTempurung.png", 400, 147},  // 4 cells of 100 x 147 in a row
    {"gfx/SceneRead04/KuraKaki.png", 30, 40},
    {"gfx/SceneRead04/KuraLeher.png", 40, 40},
    {"gfx/SceneRead04/KuraKepala.png", 60, 50},
    {"gfx/SceneRead04/MalaikatPicang.png", 296, 106},  // 2 cells of 148 x 106
    {"gfx/SceneRead04/MonyetAlmarhumPicang.png", 80, 160},
    {"gfx/SceneRead04/MonyetTangan.png", 40, 80},
    {"gfx/SceneRead04/MonyetBadan.png", 120, 150},
    {"gfx/SceneRead04/MonyetKepala.png", 100, 90},
    {"gfx/SceneRead04/MonyetTanahGundukan.png", 200, 60},
    {"gfx/SceneRead04/Foreground.png", 1024, 100},
};
constexpr const char* kSounds[] = {
    "sfx/Shared/BS04",      "sfx/vid04a",         "sfx/vid04b",          "sfx/vid04c",
    "sfx/vid04d",           "sfx/Shared/04Kura",  "sfx/Shared/04Kura2",  "sfx/Shared/04Pohon",
    "sfx/Shared/04Daun",    "sfx/Shared/04Sinar", "sfx/Shared/04Monyet", "sfx/Shared/04PisangMonyet",
    "sfx/Shared/04Terbang", "sfx/Shared/03Tupai", "sfx/Shared/04Tupai",  "sfx/Shared/04Gergaji",
    "sfx/Shared/04Buaya",   "sfx/Shared/04Kayu",  "sfx/Shared/02Jatuh3", "sfx/Shared/02Turun",
    "sfx/Shared/02Jatuh1",  "sfx/Shared/02Batu2", "sfx/Shared/01Apel1",  "sfx/Shared/02Jatuh2",
};

}  // namespace

const AssetSet kPage4{kPictures, kSounds};

}  // namespace placeholders
