// Stand-ins of the screens beside the story: the parental gate, the settings panel, the
// web view of the maker's apps and the exit screen.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

// Parental gate: choices 120 x 120 at x 232 .. 792 (20 points apart) around y 235, close
// 930..1010 x 674..754, undo (shown at 0.8) 830..910 x 365..445, open 412..612 x 185..265
// (in the middle choice's place; the two never show together).
constexpr Picture kParentalGatePictures[] = {
    {"gfx/BackgroundNotif.jpg", 1024, 768},
    {"gfx/PanelDialog.png", 700, 450},
    {"gfx/PersetujuanPanelGambar.png", 640, 160},
    {"gfx/PersetujuanTitle.png", 400, 80},
    {"gfx/ButtonClose.png", 80, 80},
    {"gfx/PersetujuanButtonUndo.png", 100, 100},
    {"gfx/PersetujuanButtonBuka.png", 200, 80},
    {"gfx/PersetujuanTeks1.png", 160, 50},
    {"gfx/PersetujuanTeks2.png", 160, 50},
    {"gfx/PersetujuanTeks3.png", 160, 50},
    {"gfx/PersetujuanTeks4.png", 160, 50},
    {"gfx/PersetujuanTeks5.png", 160, 50},
    {"gfx/PersetujuanPilihan1.png", 120, 120},
    {"gfx/PersetujuanPilihan2.png", 120, 120},
    {"gfx/PersetujuanPilihan3.png", 120, 120},
    {"gfx/PersetujuanPilihan4.png", 120, 120},
    {"gfx/PersetujuanPilihan5.png", 120, 120},
    {"gfx/PersetujuanObject1.png", 120, 120},
    {"gfx/PersetujuanObject2.png", 120, 120},
    {"gfx/PersetujuanObject3.png", 120, 120},
    {"gfx/PersetujuanObject4.png", 120, 120},
    {"gfx/PersetujuanObject5.png", 120, 120},
};
constexpr const char* kParentalGateSounds[] = {"sfx/touch", "sfx/theme"};

// Settings panel: rate, more, mail and Facebook 100 x 100 at x 100, 230, 360, 490 around
// y 710 (30 points apart), close 920..1000 x 670..750, get-sticker 172..432 x 40..120;
// the sticker note (160..220 high) sits between the sticker picture and that button.
constexpr Picture kSettingsPictures[] = {
    {"gfx/BackgroundNotif.jpg", 1024, 768},
    {"gfx/PanelDialog.png", 700, 450},
    {"gfx/SettingDapatkanSticker.png", 300, 300},
    {"gfx/PanelButtonSetting.png", 400, 100},
    {"internal/MoreApps/PanelGameAd.png", 300, 60},
    {"internal/MoreApps/AddColor.png", 40, 40},
    {"gfx/ButtonClose.png", 80, 80},
    {"gfx/ButtonRate.png", 100, 100},
    {"gfx/ButtonMore.png", 100, 100},
    {"gfx/ButtonMail.png", 100, 100},
    {"gfx/ButtonFacebook.png", 100, 100},
    {"gfx/SettingButtonUnduhSticker.png", 260, 80},
};
constexpr const char* kSettingsSounds[] = {"sfx/touch"};

// Web view: the page covers the screen; only the loader is a picture.
constexpr Picture kAppsWebViewPictures[] = {
    {"internal/MoreApps/Loader.png", 64, 64},
};
constexpr const char* kAppsWebViewSounds[] = {"sfx/touch"};

// Exit screen: nothing on it is tapped.
constexpr Picture kExitScreenPictures[] = {
    {"gfx/BackgroundNotif.jpg", 1024, 768},
    {"gfx/SplashTiko.png", 300, 300},
};
constexpr const char* kExitScreenSounds[] = {"sfx/tamat_bye"};

}  // namespace

const AssetSet kParentalGate{kParentalGatePictures, kParentalGateSounds};
const AssetSet kSettings{kSettingsPictures, kSettingsSounds};
const AssetSet kAppsWebView{kAppsWebViewPictures, kAppsWebViewSounds};
const AssetSet kExitScreen{kExitScreenPictures, kExitScreenSounds};

}  // namespace placeholders
