// Stand-ins of story page 3. Each target's usual tap point lies on one of its own parts:
// the monkey's head (780, 480), his tree (727, 350), the turtle's body (500, 250), its
// tree (150, 200), the bird, the squirrel, the raccoon and the rambutan at their centres.
// The three frame sheets hold their cells at the places the page cuts them from.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

constexpr Picture kPictures[] = {
    {"gfx/SceneRead03/Background01.jpg", 1024, 768},
    {"gfx/SceneRead03/Background03.png", 200, 150},
    {"gfx/SceneRead03/Rakun.png", 100, 100},
    {"gfx/SceneRead03/Tupai.png", 70, 90},
    {"gfx/SceneRead03/Background04.png", 100, 40},
    {"gfx/SceneRead03/Burung.png", 80, 80},
    {"gfx/SceneRead03/KuraTangan.png", 60, 40},
    {"gfx/SceneRead03/KuraBadan.png", 200, 180},
    {"gfx/SceneRead03/KuraLeher.png", 50, 40},
    {"gfx/SceneRead03/KuraKepala.png", 80, 60},
    {"gfx/SceneRead03/KuraPisang.png", 560, 830},  // 2 x 2 cells of 280 x 415
    {"gfx/SceneRead03/Tembor.png", 80, 60},
    {"gfx/SceneRead03/MonyetBadan.png", 150, 130},
    {"gfx/SceneRead03/MonyetKepalaAlternatif2frame.png", 378, 145},  // 2 cells of 189 x 145
    {"gfx/SceneRead03/MonyetTangan.png", 40, 80},
    {"gfx/SceneRead03/MonyetPisang.png", 358, 156},  // 2 cells of 179 x 156
    {"gfx/SceneRead03/Rambutan.png", 40, 40},
    {"gfx/SceneRead03/RumputIlalang.png", 150, 300},
};
constexpr const char* kSounds[] = {
    "sfx/Shared/BS3",
    "sfx/vid03a",
    "sfx/vid03b",
    "sfx/vid03c",
    "sfx/vid03d",
    "sfx/Shared/03Monyet",
    "sfx/Shared/03PisangMonyet",
    "sfx/Shared/02Kura1",
    "sfx/Shared/03Air",
    "sfx/Shared/03PisangKura",
    "sfx/Shared/03Beo",
    "sfx/Shared/03Tupai",
    "sfx/Shared/03Rakun",
    "sfx/Shared/02Jatuh3",
    "sfx/Shared/02Batu2",
};

}  // namespace

const AssetSet kPage3{kPictures, kSounds};

}  // namespace placeholders
