// Stand-ins of the games and the result screen.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

// Result screen: play again 900..1020 x 630..750, menu 5..125 x 630..750; the stars
// 90 x 90 a hundred points apart.
constexpr Picture kResultPictures[] = {
    {"gfx/BackgroundNotif.jpg", 1024, 768},      {"gfx/ResultsDialogBox.png", 800, 600},
    {"gfx/ResultsTitle.png", 400, 100},          {"gfx/ButtonPermainan1.png", 200, 200},
    {"gfx/ButtonPermainan2.png", 200, 200},      {"gfx/ButtonPermainan3.png", 200, 200},
    {"gfx/ButtonPermainan4.png", 200, 200},      {"gfx/ResultsPanelSkordanBintang.png", 560, 120},
    {"gfx/ResultsBintangAbu.png", 90, 90},       {"gfx/ResultsBintangGold.png", 90, 90},
    {"gfx/ResultsButtonMainLagi.png", 120, 120}, {"gfx/ResultsButtonMenu.png", 120, 120},
    {"gfx/ResultsHasil1.png", 300, 100},         {"gfx/ResultsHasil2.png", 300, 100},
    {"gfx/ResultsHasil3.png", 300, 100},         {"gfx/ResultsHasil4.png", 300, 100},
    {"gfx/ResultsHasil5.png", 300, 100},
};
constexpr const char* kResultSounds[] = {"sfx/touch",   "sfx/applause", "sfx/star",    "sfx/starall", "sfx/result1",
                                         "sfx/result2", "sfx/result3",  "sfx/result4", "sfx/result5"};

// What both games show around the field: Home 10..90 x 678..758, the panels at the top.
#define GAME_FRAME_PICTURES \
    {"gfx/ButtonHome.png", 80, 80}, {"gfx/PanelTimer.png", 240, 96}, { "gfx/PanelScore.png", 240, 96 }

// Spell the word: tiles 70 x 80 (the closest home points lie 79 apart), the picture frame
// 23..283 x 310..570, clear of the slots (from x 308).
constexpr Picture kSpellTheWordPictures[] = {
    GAME_FRAME_PICTURES,
    {"gfx/BackgroundMenu.jpg", 1024, 768},
    {"gfx/SceneGameTebakKata/TebakPanelHuruf.png", 1000, 120},
    {"gfx/SceneGameTebakKata/TebakKataPanelGambar.png", 260, 260},
    {"gfx/SceneGameTebakKata/TebakKataBarHuruf01.png", 72, 16},
    {"gfx/SceneGameTebakKata/TebakKataBarHuruf02.png", 72, 16},
    {"gfx/SceneGameTebakKata/Benda1Bintang.png", 200, 200},
    {"gfx/SceneGameTebakKata/Benda2Lingkaran.png", 200, 200},
    {"gfx/SceneGameTebakKata/Benda3Hati.png", 200, 200},
    {"gfx/SceneGameTebakKata/Benda4Oval.png", 200, 200},
    {"gfx/SceneGameTebakKata/Benda5Persegi.png", 200, 200},
    {"gfx/SceneGameTebakKata/Benda6Segitiga.png", 200, 200},
    {"gfx/SceneGameTebakKata/Benda7Trapesium.png", 200, 200},
    {"gfx/SceneGameTebakKata/Benda9Panah.png", 200, 200},
    {"gfx/Benar.png", 100, 100},
    {"gfx/Salah.png", 100, 100},
    {"gfx/PoinPlus10.png", 80, 40},
    {"gfx/PoinMinus2.png", 80, 40},
    {"gfx/SceneGameTebakKata/TebakKataHurufA.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufB.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufC.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufD.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufE.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufF.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufG.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufH.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufI.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufJ.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufK.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufL.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufM.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufN.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufO.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufP.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufQ.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufR.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufS.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufT.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufU.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufV.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufW.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufX.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufY.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufZ.png", 70, 80},
    {"gfx/SceneGameTebakKata/TebakKataHurufSetrip.png", 70, 80},
};
// Each Benda picture above has one benda_ sound, paired by word and not by number: Benda9Panah
// goes with benda_panah, and the picture numbers skip 8. The spoken phrase is taken from the
// sound's name, so sfx/benda_hati says "Hati", the same word that the caption code cuts out of
// Benda3Hati. A new object therefore needs its picture and its sound spelled alike, apart from
// case and number.
constexpr const char* kSpellTheWordSounds[] = {
    "sfx/touch",
    "sfx/theme_play",
    "sfx/title_bermain_tebak_kata",
    "sfx/star",
    "sfx/wrong",
    "sfx/timering",
    "sfx/timetick",
    "sfx/true1",
    "sfx/true2",
    "sfx/true3",
    "sfx/true4",
    "sfx/benda_bintang",
    "sfx/benda_lingkaran",
    "sfx/benda_hati",
    "sfx/benda_oval",
    "sfx/benda_persegi",
    "sfx/benda_segitiga",
    "sfx/benda_trapesium",
    "sfx/benda_panah",
};

// Tap the monkey: two 108 x 139 frames a sheet; a character up (at 0.75) shows 81 x 104
// above its 200 x 100 bush, whose tops lie 190 points apart.
constexpr Picture kTapTheMonkeyPictures[] = {
    GAME_FRAME_PICTURES,
    {"gfx/SceneGameTapTap/Background.jpg", 1024, 768},
    {"gfx/SceneGameTapTap/Semak.png", 200, 100},
    {"gfx/SceneGameTapTap/Help.png", 600, 400},
    {"gfx/SceneGameTapTap/Musuh.png", 216, 139},
    {"gfx/SceneGameTapTap/Jopo.png", 216, 139},
};
// Six of these eight also belong to spell-the-word: touch, theme_play, star, wrong, timetick and
// timering. Only the title and the call to get ready are this game's own. The shared names are
// repeated in both lists, so each set is complete when it is written alone.
constexpr const char* kTapTheMonkeySounds[] = {
    "sfx/touch",
    "sfx/theme_play",
    "sfx/title_bermain_taptap_monyet",
    "sfx/general_bersiap_mulai",
    "sfx/star",
    "sfx/wrong",
    "sfx/timetick",
    "sfx/timering",
};

#undef GAME_FRAME_PICTURES

}  // namespace

// The tables sit in an unnamed namespace, so other files can reach them only through these sets. A
// const at namespace scope is itself private to its file unless an earlier declaration says
// extern, so a set added here also needs such a declaration in the included header. The result
// screen does not use the shared frame macro and so has no Home button, timer or score panel.
const AssetSet kResult{kResultPictures, kResultSounds};
// The macro puts Home, the timer and the score panel at the head of this table and of the next
// game's. Writing both sets into one folder therefore produces those three files twice with the
// same sizes, and resizing one of them is a single edit in the macro.
const AssetSet kSpellTheWord{kSpellTheWordPictures, kSpellTheWordSounds};
// The macro is already undefined at this point, which does no harm because the tables were
// expanded where they stand. A table for another game that wants the shared frame must be placed
// above the #undef. Picture and sound tables are passed in that order, as in the other sets.
const AssetSet kTapTheMonkey{kTapTheMonkeyPictures, kTapTheMonkeySounds};

}  // namespace placeholders
