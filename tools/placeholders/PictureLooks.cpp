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
    // The maze's walker, a turtle like the hub's (before "charab": "LabirinCharaBelakang"),
    // the hub's turtle and monkey, and the monkey the tap game asks for.
    {"labirinchara", {70, 175, 145}},
    {"charaa", {70, 175, 145}},
    {"charab", {180, 120, 75}},
    {"musuh", {180, 120, 75}},
};

// Particle textures: drawn as a star.
constexpr std::string_view kStars[] = {"gfx/SplashStar.png", "gfx/SceneGamePerbedaan/crystal.png"};
// Holders the screens keep invisible (the real pictures are clear): drawn clear.
constexpr std::string_view kClear[] = {"gfx/SceneGameLabirin/trans.png"};
// In front on purpose, but over tap targets in read-alone mode: the narration panel, its
// four lines still plain on it, and Home, over an orange of pages 2 and 4.
constexpr std::string_view kInFrontSeeThrough[] = {"gfx/PanelStory.png", "gfx/ButtonHome.png"};

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr uint8_t kSeeThrough = 90;
constexpr uint8_t kInFrontAlpha = 150;

template <size_t N>
bool listed(const std::string_view (&list)[N], const std::string& path) {
    return std::find(std::begin(list), std::end(list), path) != std::end(list);
}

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

// Layers as wide as the screen and pictures of a quarter of it or more, but not the panels,
// the dialog boxes and the pictures of words, which stand in front on purpose. A JPEG is
// always opaque.
uint8_t fillAlpha(const std::string& path, int width, int height, bool words) {
    if (listed(kInFrontSeeThrough, path)) return kInFrontAlpha;
    if (path.ends_with(".jpg") || words) return 255;
    const std::string stem = std::filesystem::path(path).stem().string();
    if (stem.find("Panel") != std::string::npos || stem.find("Dialog") != std::string::npos) return 255;
    const bool big = width >= kScreenWidth * 9 / 10 || 4 * width * height >= kScreenWidth * kScreenHeight;
    return big ? kSeeThrough : 255;
}

// The cells side by side and row under row, as far as whole cells go; none for a picture
// shown whole.
std::vector<PixelBox> framesOf(int width, int height, PixelSize cell) {
    std::vector<PixelBox> frames;
    if (cell.width <= 0 || cell.height <= 0) return frames;
    for (int y = 0; y + cell.height <= height; y += cell.height)
        for (int x = 0; x + cell.width <= width; x += cell.width) frames.push_back({x, y, cell.width, cell.height});
    return frames;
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

Look lookOf(const std::string& path, int width, int height, Rgb screenColour, PixelSize cell) {
    Look look;
    const std::string stem = std::filesystem::path(path).stem().string();
    look.star = listed(kStars, path);
    look.clear = listed(kClear, path);
    look.fill = colourOf(stem, screenColour);
    look.caption = captionOf(path);
    look.fillAlpha = fillAlpha(path, width, height, !look.caption.empty());
    look.marks = differenceMarks(stem, width, height);
    look.frames = framesOf(width, height, cell);
    return look;
}

}  // namespace placeholders
