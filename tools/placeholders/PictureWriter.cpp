#include "tools/placeholders/PictureWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace placeholders {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kOutline = 3;

struct Canvas {
    int width, height;
    std::vector<uint8_t> rgba;

    void blend(int x, int y, Rgb ink, uint8_t coverage) {
        if (x < 0 || y < 0 || x >= width || y >= height || coverage == 0) return;
        uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        const uint8_t channels[3] = {ink.r, ink.g, ink.b};
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((channels[c] * coverage + p[c] * (255 - coverage)) / 255);
    }
};

// One FreeType face for the whole run; null without the font (the pictures then carry no text).
FT_Face face() {
    static FT_Library library = nullptr;
    static FT_Face loaded = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kFont, 0, &loaded) != 0) loaded = nullptr;
    }
    return loaded;
}

int textWidth(FT_Face f, const std::string& text) {
    int width = 0;
    for (unsigned char ch : text)
        if (FT_Load_Char(f, ch, FT_LOAD_DEFAULT) == 0) width += static_cast<int>(f->glyph->advance.x >> 6);
    return width;
}

// The text centred on (cx, cy), as large as fits in maxWidth x maxHeight.
void writeText(Canvas& canvas, const std::string& text, int cx, int cy, int maxWidth, int maxHeight, Rgb ink) {
    FT_Face f = face();
    if (!f || text.empty() || maxWidth < 4 || maxHeight < 4) return;
    int size = std::min(maxHeight, 48);
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
    const int width = textWidth(f, text);
    if (width > maxWidth) {
        size = std::max(4, size * maxWidth / width);
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
    }
    int pen = cx - textWidth(f, text) / 2;
    const int baseline = cy + static_cast<int>(f->size->metrics.ascender >> 6) / 2 - 1;
    for (unsigned char ch : text) {
        if (FT_Load_Char(f, ch, FT_LOAD_RENDER) != 0) continue;
        const FT_Bitmap& bitmap = f->glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col)
                canvas.blend(pen + f->glyph->bitmap_left + static_cast<int>(col),
                             baseline - f->glyph->bitmap_top + static_cast<int>(row), ink,
                             bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col]);
        pen += static_cast<int>(f->glyph->advance.x >> 6);
    }
}

void outline(Canvas& canvas, int x0, int y0, int x1, int y1, Rgb ink) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (x < x0 + kOutline || y < y0 + kOutline || x >= x1 - kOutline || y >= y1 - kOutline)
                canvas.blend(x, y, ink, 255);
}

// Cells of a frame sheet: a picture of a screen's own folder (gfx/Screen/Part.png) as
// wide as two to twelve squares of its height.
int frameCount(const std::string& path, int width, int height) {
    const bool ownFolder = std::count(path.begin(), path.end(), '/') >= 2;
    if (!ownFolder || height <= 0 || width % height != 0) return 1;
    const int cells = width / height;
    return cells >= 2 && cells <= 12 ? cells : 1;
}

}  // namespace

bool writePicture(const std::string& file, const std::string& path, int width, int height, Rgb colour) {
    Canvas canvas{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    for (size_t i = 0; i < canvas.rgba.size(); i += 4) {
        canvas.rgba[i] = colour.r;
        canvas.rgba[i + 1] = colour.g;
        canvas.rgba[i + 2] = colour.b;
        canvas.rgba[i + 3] = 255;
    }
    const Rgb ink{40, 40, 48};
    const std::string name = std::filesystem::path(path).stem().string();
    // A sheet's cells are outlined and numbered in their corner; the name spans the whole, so
    // a picture that only looks like a sheet still reads as one part.
    const int cells = frameCount(path, width, height);
    for (int cell = 0; cell < cells; ++cell) {
        const int x0 = cell * width / cells, x1 = (cell + 1) * width / cells;
        outline(canvas, x0, 0, x1, height, ink);
        if (cells > 1) {
            const int corner = std::max(8, height / 5);
            writeText(canvas, std::to_string(cell + 1), x0 + kOutline + corner / 2 + 2, kOutline + corner / 2 + 2,
                      corner, corner, ink);
        }
    }
    writeText(canvas, name, width / 2, height / 2, width - 4 * kOutline, height / 3, ink);
    if (file.ends_with(".jpg")) return stbi_write_jpg(file.c_str(), width, height, 4, canvas.rgba.data(), 85) != 0;
    return stbi_write_png(file.c_str(), width, height, 4, canvas.rgba.data(), width * 4) != 0;
}

}  // namespace placeholders
