// Stand-ins of story page 2. Each target's usual tap point lies on one of its own parts:
// the monkey's body (700, 350), his banana (860, 250), the turtle's body (200, 300), his
// banana (330, 230), the mouse-deer (175, 575), the mangoes at their centres, the duck
// (915, 480), stone 1 (469, 239), orange 1 above the Home button (40, 758), oranges 2 and
// 3 at their centres. The second background layer is a band, so the duck and the
// mouse-deer behind it stay in sight.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

constexpr Picture kPictures[] = {
    {"gfx/SceneRead02/Background01.jpg", 1024, 768},
    {"gfx/SceneRead02/Bebek.png", 100, 80},
    {"gfx/SceneRead02/Kancil.png", 120, 120},
    {"gfx/SceneRead02/Background02.png", 1024, 100},
    {"gfx/SceneRead02/Batu01.png", 60, 40},
    {"gfx/SceneRead02/Batu03.png", 50, 40},
    {"gfx/SceneRead02/Batu02.png", 50, 40},
    {"gfx/SceneRead02/BuahJeruk01.png", 60, 60},
    {"gfx/SceneRead02/Mangga01.png", 50, 60},
    {"gfx/SceneRead02/KuraKakiDepanBawahKanan.png", 30, 40},
    {"gfx/SceneRead02/KuraKakiDepanAtasKanan.png", 30, 40},
    {"gfx/SceneRead02/KuraBadan.png", 200, 140},
    {"gfx/SceneRead02/GundukanPisang.png", 150, 50},
    {"gfx/SceneRead02/KuraKakiDepanBawahKiri.png", 30, 40},
    {"gfx/SceneRead02/KuraKakiDepanAtasKiri.png", 30, 40},
    {"gfx/SceneRead02/KuraLeher.png", 60, 30},
    {"gfx/SceneRead02/KuraKepala.png", 60, 50},
    {"gfx/SceneRead02/KuraPisang.png", 50, 120},
    {"gfx/SceneRead02/MonyetTanganKanan.png", 40, 90},
    {"gfx/SceneRead02/MonyetBadan.png", 160, 200},
    {"gfx/SceneRead02/MonyetKakiKanan.png", 60, 30},
    {"gfx/SceneRead02/MonyetKepala.png", 100, 90},
    {"gfx/SceneRead02/MonyetPisang.png", 100, 60},
    {"gfx/SceneRead02/MonyetTanganKiri.png", 40, 90},
    {"gfx/SceneRead02/SerpihanBatuGarukan01.png", 20, 20},
    {"gfx/SceneRead02/SerpihanBatuGarukan02.png", 20, 20},
    {"gfx/SceneRead02/SerpihanBatuGarukan03.png", 20, 20},
    {"gfx/SceneRead02/Foreground.png", 1024, 120},
};
constexpr const char* kSounds[] = {
    "sfx/Shared/BS2",
    "sfx/vid02a",
    "sfx/vid02b",
    "sfx/vid02c",
    "sfx/vid02d",
    "sfx/Shared/02Monyet1",
    "sfx/Shared/02Monyet2",
    "sfx/Shared/01Bunga",
    "sfx/Shared/02Kura1",
    "sfx/Shared/02Kura2",
    "sfx/Shared/02PisangKura",
    "sfx/Shared/02Kancil",
    "sfx/Shared/02Jatuh1",
    "sfx/Shared/02Jatuh2",
    "sfx/Shared/02Jatuh3",
    "sfx/Shared/01Apel1",
    "sfx/Shared/01Apel2",
    "sfx/Shared/02Turun",
    "sfx/Shared/02Bebek",
    "sfx/Shared/02Batu1",
    "sfx/Shared/02Batu2",
};

}  // namespace

const AssetSet kPage2{kPictures, kSounds};

}  // namespace placeholders
