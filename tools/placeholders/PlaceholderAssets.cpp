#include "tools/placeholders/PlaceholderAssets.h"

#include <filesystem>
#include <iterator>

#include "tools/placeholders/PictureWriter.h"

namespace placeholders {
namespace {

constexpr const char* kFontPath = "fonts/Arial.ttf";
constexpr const char* kDebianFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// A light colour of the set's own, so a person can tell one screen's pictures from another's.
Rgb colourOf(const AssetSet& set) {
    static constexpr Rgb kColours[] = {
        {250, 220, 170}, {190, 220, 250}, {210, 240, 200}, {250, 205, 220}, {225, 210, 250},
        {250, 240, 180}, {190, 240, 235}, {240, 215, 195}, {215, 225, 235}, {235, 250, 205},
        {255, 190, 160}, {170, 235, 200}, {200, 200, 250}, {250, 225, 240}, {220, 240, 170},
        {180, 210, 220},
    };
    size_t index = std::size(kAllSets);
    for (size_t i = 0; i < std::size(kAllSets); ++i)
        if (kAllSets[i] == &set) index = i;
    return kColours[index % std::size(kColours)];
}

}  // namespace

bool write(const std::string& root, const AssetSet& set, std::string* error, const Book* book) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const Picture& picture : set.pictures) {
        const fs::path file = fs::path(root) / picture.path;
        fs::create_directories(file.parent_path(), ec);
        if (!writePicture(file.string(), picture.path, picture.width, picture.height, colourOf(set)))
            return fail(error, "cannot write " + file.string());
    }
    for (const char* sound : set.sounds) {
        const fs::path file = fs::path(root) / (std::string(sound) + ".ogg");
        fs::create_directories(file.parent_path(), ec);
        if (!writeSound(file.string(), sound, book, error)) return false;
    }
    if (book) {
        // The font the screens name, from Debian.
        const fs::path font = fs::path(root) / kFontPath;
        fs::create_directories(font.parent_path(), ec);
        fs::copy_file(kDebianFont, font, fs::copy_options::overwrite_existing, ec);
        if (ec) return fail(error, "cannot copy " + std::string(kDebianFont) + " to " + font.string());
    }
    return true;
}

bool writeAll(const std::string& root, std::string* error, const Book* book) {
    for (const AssetSet* set : kAllSets)
        if (!write(root, *set, error, book)) return false;
    return true;
}

}  // namespace placeholders
