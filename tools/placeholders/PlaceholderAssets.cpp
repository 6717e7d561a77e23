#include "tools/placeholders/PlaceholderAssets.h"

#include <filesystem>
#include <iterator>

#include "tools/placeholders/PictureWriter.h"

namespace placeholders {
namespace {

// Each font a screen names, and the Debian font that stands in for it.
struct Font {
    const char* path;
    const char* debian;
};
constexpr Font kFonts[] = {
    // Liberation Sans has Arial's widths, so the narration breaks and fits as it would.
    {"fonts/Arial.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
    // A rounded bold sans for the ending's heading.
    {"fonts/ARLRDBD.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    // A felt-pen hand for the moral, the games' timer and scores.
    {"fonts/MarkerFelt.ttf", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"},
};

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// A light colour of the set's own, so a person can tell one screen's pictures from another's.
Rgb colourOf(const AssetSet& set) {
    static constexpr Rgb kColours[] = {
        {250, 220, 170}, {190, 220, 250}, {210, 240, 200}, {250, 205, 220}, {225, 210, 250}, {250, 240, 180},
        {190, 240, 235}, {240, 215, 195}, {215, 225, 235}, {235, 250, 205}, {255, 190, 160}, {170, 235, 200},
        {200, 200, 250}, {250, 225, 240}, {220, 240, 170}, {180, 210, 220},
    };
    size_t index = std::size(kAllSets);
    for (size_t i = 0; i < std::size(kAllSets); ++i)
        if (kAllSets[i] == &set) index = i;
    return kColours[index % std::size(kColours)];
}

// A sheet's cell size; none for a picture shown whole, or without the screens' cells.
PixelSize cellOf(const SheetCells* cells, const std::string& path) {
    if (!cells) return {};
    const auto it = cells->find(path);
    return it == cells->end() ? PixelSize() : it->second;
}

}  // namespace

bool write(const std::string& root, const AssetSet& set, std::string* error, const Book* book,
           const SheetCells* cells) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const Picture& picture : set.pictures) {
        const fs::path file = fs::path(root) / picture.path;
        fs::create_directories(file.parent_path(), ec);
        const Look look = lookOf(picture.path, picture.width, picture.height, colourOf(set),
                                 cellOf(cells, picture.path));
        if (!writePicture(file.string(), picture.path, picture.width, picture.height, look))
            return fail(error, "cannot write " + file.string());
    }
    for (const char* sound : set.sounds) {
        const fs::path file = fs::path(root) / (std::string(sound) + ".ogg");
        fs::create_directories(file.parent_path(), ec);
        if (!writeSound(file.string(), sound, book, error)) return false;
    }
    return !book || writeFonts(root, error);
}

bool writeFonts(const std::string& root, std::string* error) {
    namespace fs = std::filesystem;
    for (const Font& font : kFonts) {
        const fs::path file = fs::path(root) / font.path;
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        fs::copy_file(font.debian, file, fs::copy_options::overwrite_existing, ec);
        if (ec) return fail(error, "cannot copy " + std::string(font.debian) + " to " + file.string());
    }
    return true;
}

bool writeAll(const std::string& root, std::string* error, const Book* book, const SheetCells* cells) {
    for (const AssetSet* set : kAllSets)
        if (!write(root, *set, error, book, cells)) return false;
    return true;
}

}  // namespace placeholders
