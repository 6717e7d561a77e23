// Stand-ins of the story frame and the pages.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

// The story frame: Home 7..87 x 670..750, Previous 10..90 and Next 934..1014 x 5..85,
// the switches 830..910 and 930..1010 around y 590 (panel shown).
constexpr Picture kStoryFramePictures[] = {
    {"gfx/PanelStory.png", 900, 130},    {"gfx/ButtonHome.png", 80, 80},      {"gfx/ButtonPrev.png", 80, 80},
    {"gfx/ButtonNext.png", 80, 80},      {"gfx/ButtonVoice1.png", 80, 80},    {"gfx/ButtonVoice2.png", 80, 80},
    {"gfx/ButtonNaration1.png", 80, 80}, {"gfx/ButtonNaration2.png", 80, 80},
};
// The menu set lists this sound too. Both resolve to the same sfx/touch.ogg under the root, so
// writeAll writes it twice and the later set's file stays.
constexpr const char* kStoryFrameSounds[] = {"sfx/touch"};

// Paths are relative to the root given to write, which makes the SceneRead01 folder as needed.
constexpr Picture kPage1Pictures[] = {
    {"gfx/SceneRead01/Background.jpg", 1024, 768},
    {"gfx/SceneRead01/Rubah.png", 150, 250},
    {"gfx/SceneRead01/PohonSembunyiRubah.png", 120, 400},
    {"gfx/SceneRead01/Apel.png", 60, 60},
    {"gfx/SceneRead01/BatuSembunyiAkarBunga.png", 200, 80},
    {"gfx/SceneRead01/BungaKupu01.png", 60, 150},
    {"gfx/SceneRead01/BungaKupu02.png", 60, 150},
    {"gfx/SceneRead01/BungaKupu03.png", 60, 150},
    {"gfx/SceneRead01/KupuKupu.png", 150, 75},  // two 75 x 75 frames side by side
    {"gfx/SceneRead01/KuraBadan.png", 400, 200},
    {"gfx/SceneRead01/KuraLeher.png", 120, 80},
    {"gfx/SceneRead01/KuraKepala.png", 120, 100},
    {"gfx/SceneRead01/KuraKeringat01.png", 16, 24},
    {"gfx/SceneRead01/KuraKeringat02.png", 16, 24},
    {"gfx/SceneRead01/KuraKeringat03.png", 16, 24},
    {"gfx/SceneRead01/KuraKeringat04.png", 16, 24},
    {"gfx/SceneRead01/KuraKeringat05.png", 16, 24},
    {"gfx/SceneRead01/MonyetBadan.png", 200, 250},
    {"gfx/SceneRead01/MonyetKepala.png", 180, 160},
    {"gfx/SceneRead01/MonyetGigi.png", 60, 30},
    {"gfx/SceneRead01/MonyetTanganKanan.png", 80, 150},
    {"gfx/SceneRead01/MonyetKakiKanan.png", 120, 60},
    {"gfx/SceneRead01/MonyetTanganKiri.png", 80, 150},
    {"gfx/SceneRead01/Foreground.png", 1024, 364},
};
// Names go without ".ogg", which write appends. The vid01 names must match those linesOf builds
// from page number and letter (page 1, second line: "sfx/vid01b"), or a line's text finds no
// sound. BS1 counts as music by its "BS" start, once the folder is stripped.
constexpr const char* kPage1Sounds[] = {
    "sfx/Shared/BS1",     "sfx/vid01a",          "sfx/vid01b",         "sfx/vid01c",
    "sfx/vid01d",         "sfx/Shared/01Monyet", "sfx/Shared/01Kura",  "sfx/Shared/01Rubah",
    "sfx/Shared/01Apel1", "sfx/Shared/01Apel2",  "sfx/Shared/01Bunga", "sfx/Shared/01Kupu",
};

}  // namespace

// External linkage comes from the header's extern declaration; a namespace-scope const would
// otherwise stay local to this file. The spans only point at the arrays above, which have static
// storage.
const AssetSet kStoryFrame{kStoryFramePictures, kStoryFrameSounds};
// colourOf finds a set by address, not content: this one is at index 3 of kAllSets, so its colour
// is {250, 205, 220}.
const AssetSet kPage1{kPage1Pictures, kPage1Sounds};

}  // namespace placeholders
