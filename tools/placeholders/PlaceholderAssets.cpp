#include "tools/placeholders/PlaceholderAssets.h"

#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace placeholders {
namespace {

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
    for (const AssetSet* set : kAllSets)
        if (!write(root, *set, error)) return false;
    return true;
}

}  // namespace placeholders
