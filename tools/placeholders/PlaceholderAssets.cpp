#include "tools/placeholders/PlaceholderAssets.h"

#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace placeholders {
namespace {

// Splash: every element has a size; nothing on it is tapped.
constexpr Picture kSplashPictures[] = {
    {"gfx/SplashBackground.jpg", 1024, 768}, {"gfx/LogoLumo.png", 100, 80},   {"gfx/SplashTitle.png", 500, 200},
    {"gfx/SplashTiko.png", 300, 300},        {"gfx/SplashBar.png", 600, 40},  {"gfx/SplashBarFull.png", 580, 30},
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
constexpr const char* kMenuSounds[] = {"sfx/touch", "sfx/title", "sfx/theme", "sfx/Shared/01Kura",
                                       "sfx/Shared/01Monyet", "sfx/title_pilih_bermain"};

// The story frame: Home 7..87 x 670..750, Previous 10..90 and Next 934..1014 x 5..85,
// the switches 830..910 and 930..1010 around y 590 (panel shown).
constexpr Picture kStoryFramePictures[] = {
    {"gfx/PanelStory.png", 900, 130},     {"gfx/ButtonHome.png", 80, 80},       {"gfx/ButtonPrev.png", 80, 80},
    {"gfx/ButtonNext.png", 80, 80},       {"gfx/ButtonVoice1.png", 80, 80},     {"gfx/ButtonVoice2.png", 80, 80},
    {"gfx/ButtonNaration1.png", 80, 80},  {"gfx/ButtonNaration2.png", 80, 80},
};
constexpr const char* kStoryFrameSounds[] = {"sfx/touch"};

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
constexpr const char* kPage1Sounds[] = {
    "sfx/Shared/BS1",      "sfx/vid01a",         "sfx/vid01b",          "sfx/vid01c",
    "sfx/vid01d",          "sfx/Shared/01Monyet", "sfx/Shared/01Kura",  "sfx/Shared/01Rubah",
    "sfx/Shared/01Apel1",  "sfx/Shared/01Apel2", "sfx/Shared/01Bunga",  "sfx/Shared/01Kupu",
};

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool writePicture(const std::string& file, int width, int height) {
    // A light grey square with a darker frame, so a placeholder is recognisable as one.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            p[0] = p[1] = p[2] = edge ? 90 : 200;
            p[3] = 255;
        }
    }
    if (file.ends_with(".jpg")) return stbi_write_jpg(file.c_str(), width, height, 4, rgba.data(), 80) != 0;
    return stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace

const AssetSet kSplash{kSplashPictures, kSplashSounds};
const AssetSet kMenu{kMenuPictures, kMenuSounds};
const AssetSet kStoryFrame{kStoryFramePictures, kStoryFrameSounds};
const AssetSet kPage1{kPage1Pictures, kPage1Sounds};

bool write(const std::string& root, const AssetSet& set, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const Picture& picture : set.pictures) {
        const fs::path file = fs::path(root) / picture.path;
        fs::create_directories(file.parent_path(), ec);
        if (!writePicture(file.string(), picture.width, picture.height))
            return fail(error, "cannot write " + file.string());
    }
    for (const char* sound : set.sounds) {
        const fs::path file = fs::path(root) / (std::string(sound) + ".ogg");
        fs::create_directories(file.parent_path(), ec);
        if (!std::ofstream(file, std::ios::binary | std::ios::trunc)) return fail(error, "cannot write " + file.string());
    }
    return true;
}

bool writeAll(const std::string& root, std::string* error) {
    for (const AssetSet* set : {&kSplash, &kMenu, &kStoryFrame, &kPage1})
        if (!write(root, *set, error)) return false;
    return true;
}

}  // namespace placeholders
