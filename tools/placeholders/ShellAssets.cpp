// Stand-ins of the shell screens.
#include "tools/placeholders/PlaceholderAssets.h"

namespace placeholders {
namespace {

// Splash: every element has a size; nothing on it is tapped. The title stands clear of the
// mascot (184..484 x 327..627) at its right: 489..759 x 371..571.
constexpr Picture kSplashPictures[] = {
    {"gfx/SplashBackground.jpg", 1024, 768}, {"gfx/LogoLumo.png", 100, 80},          {"gfx/SplashTitle.png", 270, 200},
    {"gfx/SplashTiko.png", 300, 300},        {"gfx/SplashBar.png", 600, 40},         {"gfx/SplashBarFull.png", 580, 30},
    {"gfx/SplashStar.png", 64, 64},          {"gfx/SplashLumoWorks.jpg", 1024, 768},
};
constexpr const char* kSplashSounds[] = {"sfx/lumoworks", "sfx/splash_tiko", "sfx/splash_star"};

// Menu hub, boxes at scale 1 (the previews show at 0.9, the more-apps button at 0.6, the
// switch at 0.75): play 552..732 x 225..315, stories 292..472 x 225..315, turtle
// 94..354 x 40..220, monkey 737..917 x 50..250, title 312..712 x 520..680, for parents
// 785..985 x 695..755, close 930..1010 x 674..754, review 392..632 x 155..245, exit
// 75..175 x 665..765, reading modes 142..442 and 582..882 x 15..105, game buttons
// 200 x 200 at y 384. The title's burst uses the splash screen's star.
constexpr Picture kMenuPictures[] = {
    {"gfx/BackgroundMenu.jpg", 1024, 768},
    {"gfx/CharaA.png", 260, 180},
    {"gfx/CharaB.png", 180, 200},
    {"gfx/Title.png", 400, 160},
    {"gfx/ButtonBermain.png", 180, 90},
    {"gfx/ButtonCerita.png", 180, 90},
    {"gfx/LogoTiko.png", 120, 80},
    {"gfx/ButtonMusicOn.png", 80, 80},
    {"gfx/ButtonMusicOff.png", 80, 80},
    {"gfx/ButtonKhususOrangTua.png", 200, 60},
    {"internal/MoreApps/IconMore1.png", 100, 100},
    {"internal/MoreApps/IconMore2.png", 100, 100},
    {"internal/MoreApps/IconMore3.png", 100, 100},
    {"internal/MoreApps/ButtonMoreStories.png", 120, 120},
    {"internal/MoreApps/AddColor.png", 40, 40},
    {"gfx/BackgroundNotif.jpg", 1024, 768},
    {"gfx/PanelDialog.png", 700, 450},
    {"gfx/PanelButtonSetting.png", 400, 100},
    {"gfx/TeksReview.png", 500, 100},
    {"gfx/ButtonReview.png", 240, 90},
    {"gfx/ButtonKeluar.png", 100, 100},
    {"gfx/ButtonClose.png", 80, 80},
    {"gfx/PanelPilihHalaman.png", 1000, 720},
    {"gfx/TitlePilihHalaman.png", 300, 80},
    {"gfx/TitlePilihPermainan.png", 300, 80},
    {"gfx/GlowPreviewScene.png", 260, 160},
    {"gfx/ButtonOtomatis.png", 300, 90},
    {"gfx/ButtonBacaSendiri.png", 300, 90},
    {"gfx/PreviewScene1.png", 240, 140},
    {"gfx/PreviewScene2.png", 240, 140},
    {"gfx/PreviewScene3.png", 240, 140},
    {"gfx/PreviewScene4.png", 240, 140},
    {"gfx/PreviewScene5.png", 240, 140},
    {"gfx/PreviewScene6.png", 240, 140},
    {"gfx/PreviewScene7.png", 240, 140},
    {"gfx/PreviewScene8.png", 240, 140},
    {"gfx/PreviewScene9.png", 240, 140},
    {"gfx/ButtonPermainan1.png", 200, 200},
    {"gfx/ButtonPermainan2.png", 200, 200},
    {"gfx/ButtonPermainan3.png", 200, 200},
    {"gfx/ButtonPermainan4.png", 200, 200},
    {"gfx/SplashStar.png", 64, 64},
};
constexpr const char* kMenuSounds[] = {"sfx/touch",         "sfx/title",           "sfx/theme",
                                       "sfx/Shared/01Kura", "sfx/Shared/01Monyet", "sfx/title_pilih_bermain"};

}  // namespace

const AssetSet kSplash{kSplashPictures, kSplashSounds};
const AssetSet kMenu{kMenuPictures, kMenuSounds};

}  // namespace placeholders
