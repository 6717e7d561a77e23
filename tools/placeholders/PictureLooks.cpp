#include "tools/placeholders/PictureLooks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "games/SceneGamePerbedaan.h"

namespace placeholders {
namespace {

struct WordColour {
    std::string_view word;
    Rgb colour;
};

// The first word found in a picture's name gives its colour, so the things come before
// their owners ("KuraPisang" is a banana, "PohonSembunyiRubah" a tree with a fox behind it).
constexpr WordColour kWordColours[] = {
    {"keringat", {150, 205, 245}},
    {"asap", {205, 205, 215}},
    {"pohon", {95, 150, 70}},
    {"daun", {120, 195, 85}},
    {"semak", {90, 170, 80}},
    {"ilalang", {160, 205, 95}},
    {"rumput", {160, 205, 95}},
    {"jamur", {230, 190, 150}},
    {"batu", {160, 160, 160}},
    {"bunga", {245, 150, 205}},
    {"pisang", {250, 215, 60}},
    {"apel", {225, 95, 85}},
    {"jeruk", {250, 165, 50}},
    {"mangga", {200, 205, 60}},
    {"rambutan", {210, 95, 120}},
    {"kupu", {175, 140, 235}},
    {"kura", {70, 175, 145}},
    {"monyet", {180, 120, 75}},
    {"buaya", {115, 140, 55}},
    {"rubah", {235, 130, 50}},
    {"kancil", {205, 165, 115}},
    {"bebek", {255, 235, 140}},
    {"ayam", {240, 195, 160}},
    {"kelinci", {235, 230, 235}},
    {"tupai", {185, 135, 100}},
    {"kelelawar", {105, 95, 130}},
    {"rakun", {140, 140, 150}},
    {"burung", {120, 180, 230}},
    {"kapal", {100, 140, 210}},
    {"tikus", {170, 160, 150}},
    {"kodok", {120, 200, 100}},
    {"kepiting", {235, 120, 90}},
    {"siput", {200, 170, 200}},
    {"kumbang", {90, 110, 150}},
    {"nenek", {200, 170, 225}},
    {"tiko", {120, 185, 240}},
    {"jopo", {120, 185, 240}},
    // The result screen's stars, won and not.
    {"gold", {250, 200, 50}},
    {"abu", {175, 175, 175}},
    // The hub's turtle and monkey, and the monkey the tap game asks for.
    {"charaa", {70, 175, 145}},
    {"charab", {180, 120, 75}},
    {"musuh", {180, 120, 75}},
};

// Particle textures: drawn as a star.
constexpr std::string_view kStars[] = {"gfx/SplashStar.png", "gfx/SceneGamePerbedaan/crystal.png"};

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr uint8_t kSeeThrough = 90;

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Rgb colourOf(const std::string& stem, Rgb screenColour) {
    const std::string name = lowered(stem);
    for (const WordColour& entry : kWordColours)
        if (name.find(entry.word) != std::string::npos) return entry.colour;
    return screenColour;
}

// Layers as wide as the screen and pictures of a quarter of it or more, but not the panels
// and dialog boxes, which stand in front on purpose. A JPEG is always opaque.
bool seeThrough(const std::string& path, int width, int height) {
    if (path.ends_with(".jpg")) return false;
    const std::string stem = std::filesystem::path(path).stem().string();
    if (stem.find("Panel") != std::string::npos || stem.find("Dialog") != std::string::npos) return false;
    return width >= kScreenWidth * 9 / 10 || 4 * width * height >= kScreenWidth * kScreenHeight;
}

// The spots of pair n, on its right-hand picture ("Gambar<n>B"), in that picture's pixels.
std::vector<PixelBox> differenceMarks(const std::string& stem, int width, int height) {
    using Game = SceneGamePerbedaan;
    if (stem.size() != 8 || !stem.starts_with("Gambar") || stem.back() != 'B') return {};
    const int pair = stem[6] - '0';
    if (pair < 1 || pair > Game::kPairCount) return {};
    // The picture's lower left corner on the screen (it is drawn at its centre, kRightAt).
    const float left = Game::kRightAt.x - static_cast<float>(width) / 2;
    const float top = Game::kRightAt.y + static_cast<float>(height) / 2;
    std::vector<PixelBox> marks;
    for (const Game::SpotPair& spot : Game::kSpots[static_cast<size_t>(pair - 1)]) {
        const eng::Rect& r = spot.rectB;
        marks.push_back({static_cast<int>(r.getMinX() - left), static_cast<int>(top - r.getMaxY()),
                         static_cast<int>(r.size.width), static_cast<int>(r.size.height)});
    }
    return marks;
}

}  // namespace

Look lookOf(const std::string& path, int width, int height, Rgb screenColour) {
    Look look;
    const std::string stem = std::filesystem::path(path).stem().string();
    look.star = std::find(std::begin(kStars), std::end(kStars), path) != std::end(kStars);
    look.fill = colourOf(stem, screenColour);
    look.fillAlpha = seeThrough(path, width, height) ? kSeeThrough : 255;
    look.caption = captionOf(path);
    look.marks = differenceMarks(stem, width, height);
    return look;
}

}  // namespace placeholders
