// Stand-ins of the maze and the find-the-differences games.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

// Maze: walls one cell long and 16 thick; the character's holder 70 x 100 (its point a
// quarter of the way up), over 109 x 80 looks, two a sheet; markers 60 x 60. Home
// 18..98 x 670..750 stays clear of the maze's top wall (from x 130).
constexpr Picture kMazePictures[] = {
    {"gfx/ButtonHome.png", 80, 80},
    {"gfx/PanelTimer.png", 240, 96},
    {"gfx/PanelScore.png", 240, 96},
    {"gfx/SceneGameLabirin/BackdropLabirin.jpg", 1024, 768},
    {"gfx/SceneGameLabirin/largeBrush.png", 16, 16},
    {"gfx/SceneGameLabirin/LabirinTembokHorizontal.png", 95, 16},
    {"gfx/SceneGameLabirin/LabirinTembokVertikal.png", 16, 95},
    {"gfx/SceneGameLabirin/LabirinStart.png", 60, 60},
    {"gfx/SceneGameLabirin/LabirinTarget.png", 60, 60},
    {"gfx/SceneGameLabirin/trans.png", 70, 100},
    {"gfx/SceneGameLabirin/LabirinCharaDepan.png", 218, 80},
    {"gfx/SceneGameLabirin/LabirinCharaBelakang.png", 218, 80},
    {"gfx/SceneGameLabirin/LabirinCharaKanan.png", 218, 80},
    {"gfx/SceneGameLabirin/LabirinCharaKiri.png", 218, 80},
    {"gfx/Benar.png", 100, 100},
    {"gfx/PoinPlus10.png", 80, 40},
};
// The footsteps are asked for by a name with an extension of its own; ".ogg" goes after it.
constexpr const char* kMazeSounds[] = {
    "sfx/touch",
    "sfx/theme_play",
    "sfx/title_bermain_labirin",
    "sfx/general_bersiap_mulai",
    "sfx/footstep.mp3",
    "sfx/star",
    "sfx/true1",
    "sfx/true2",
    "sfx/true3",
    "sfx/true4",
    "sfx/timetick",
    "sfx/timering",
};

// Find the differences: each picture 480 x 480 (left 22..502, right 512..992, both
// 144..624), holding every difference of its pair; Home 10..90 x 678..758 above them.
constexpr Picture kFindTheDifferencesPictures[] = {
    {"gfx/ButtonHome.png", 80, 80},
    {"gfx/PanelTimer.png", 240, 96},
    {"gfx/PanelScore.png", 240, 96},
    {"gfx/BackgroundNotif.jpg", 1024, 768},
    {"gfx/SceneGamePerbedaan/Gambar1A.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Gambar1B.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Gambar2A.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Gambar2B.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Gambar3A.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Gambar3B.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Gambar4A.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Gambar4B.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Gambar5A.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Gambar5B.jpg", 480, 480},
    {"gfx/SceneGamePerbedaan/Help.png", 600, 400},
    {"gfx/SceneGamePerbedaan/crystal.png", 32, 32},
    {"gfx/ResultsBintangGold.png", 90, 90},
};
// This game ticks with a sound of its own.
constexpr const char* kFindTheDifferencesSounds[] = {
    "sfx/touch",     "sfx/theme_play", "sfx/general_dapatkah_kamu_mencari_lima_perbedaan", "sfx/star", "sfx/wrong",
    "sfx/timertick", "sfx/timering",
};

}  // namespace

const AssetSet kMaze{kMazePictures, kMazeSounds};
const AssetSet kFindTheDifferences{kFindTheDifferencesPictures, kFindTheDifferencesSounds};

}  // namespace placeholders
