#include "tools/placeholders/PictureWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

namespace placeholders {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kOutline = 3;
constexpr Rgb kInk{40, 40, 48};
constexpr Rgb kMark{200, 30, 150};
constexpr Rgb kStarLight{255, 245, 200};
// The name in the corner: this size, smaller where the picture is narrow, none below the least.
constexpr int kNameSize = 12;
constexpr int kLeastNameSize = 7;

struct Canvas {
    int width, height;
    std::vector<uint8_t> rgba;

    // Ink over what is there, by coverage (0 to 255); the pixel grows as opaque as the ink.
    void blend(int x, int y, Rgb ink, uint8_t coverage) {
        if (x < 0 || y < 0 || x >= width || y >= height || coverage == 0) return;
        uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        const float cover = coverage / 255.0f, below = p[3] / 255.0f * (1 - cover), alpha = cover + below;
        const uint8_t channels[3] = {ink.r, ink.g, ink.b};
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint8_t>(std::lround((channels[c] * cover + p[c] * below) / alpha));
        p[3] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
    void fill(Rgb colour, uint8_t alpha) {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = colour.r;
            rgba[i + 1] = colour.g;
            rgba[i + 2] = colour.b;
            rgba[i + 3] = alpha;
        }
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

// The ink's extent of the text at the face's size: advance width, and rows above and below the baseline.
struct Extent {
    int width = 0, above = 0, below = 0;
};
Extent extentOf(FT_Face f, const std::string& text) {
    Extent extent;
    for (unsigned char ch : text) {
        if (FT_Load_Char(f, ch, FT_LOAD_DEFAULT) != 0) continue;
        extent.width += static_cast<int>(f->glyph->advance.x >> 6);
        const int top = static_cast<int>(f->glyph->metrics.horiBearingY >> 6);
        extent.above = std::max(extent.above, top);
        extent.below = std::max(extent.below, static_cast<int>(f->glyph->metrics.height >> 6) - top);
    }
    return extent;
}

// The text at the largest size up to maxSize that fits maxWidth x maxHeight; false when
// that is below leastSize. Its extent in *extent.
bool fitText(FT_Face f, const std::string& text, int maxWidth, int maxHeight, int maxSize, int leastSize,
             Extent* extent) {
    for (int size = std::min(maxSize, maxHeight); size >= leastSize; --size) {
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
        *extent = extentOf(f, text);
        if (extent->width <= maxWidth && extent->above + extent->below <= maxHeight) return true;
    }
    return false;
}

// Draws the text with its baseline's left end at (x, baseline), at the face's current size.
void drawText(Canvas& canvas, FT_Face f, const std::string& text, int x, int baseline, Rgb ink) {
    for (unsigned char ch : text) {
        if (FT_Load_Char(f, ch, FT_LOAD_RENDER) != 0) continue;
        const FT_Bitmap& bitmap = f->glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col)
                canvas.blend(x + f->glyph->bitmap_left + static_cast<int>(col),
                             baseline - f->glyph->bitmap_top + static_cast<int>(row), ink,
                             bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col]);
        x += static_cast<int>(f->glyph->advance.x >> 6);
    }
}

// The text as large as fits the box (up to maxSize), centred in it, its lines ('\n') one
// under the other at one size.
void writeCentred(Canvas& canvas, const std::string& text, const PixelBox& box, int maxSize) {
    FT_Face f = face();
    if (!f || text.empty()) return;
    std::vector<std::string> lines;
    for (size_t from = 0; from <= text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    const int count = static_cast<int>(lines.size());
    std::vector<Extent> extents(lines.size());
    int size = std::min(maxSize, box.height / count);
    for (bool fits = false; !fits && size >= 4; --size) {
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size));
        fits = true;
        for (int i = 0; i < count; ++i) {
            extents[i] = extentOf(f, lines[i]);
            fits = fits && extents[i].width <= box.width;
        }
        fits = fits && count * size <= box.height;
        if (fits) {
            // Lines a size apart, the block centred on the box (its first line's ink from the top).
            const int block = (count - 1) * size + extents[0].above + extents[count - 1].below;
            int baseline = box.y + (box.height - block) / 2 + extents[0].above;
            for (int i = 0; i < count; ++i, baseline += size)
                drawText(canvas, f, lines[i], box.x + (box.width - extents[i].width) / 2, baseline, kInk);
        }
    }
}

// The text small, inside the outline at the box's lower left; left out where it cannot be
// read. The rows it takes from the bottom, 0 when left out.
int writeInCorner(Canvas& canvas, const std::string& text, const PixelBox& box) {
    FT_Face f = face();
    Extent extent;
    const int inset = kOutline + 2;
    if (!f || !fitText(f, text, box.width - 2 * inset, box.height - 2 * inset, kNameSize, kLeastNameSize, &extent))
        return 0;
    drawText(canvas, f, text, box.x + inset, box.y + box.height - inset - extent.below, kInk);
    return inset + extent.above + extent.below;
}

void outline(Canvas& canvas, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (x < x0 + kOutline || y < y0 + kOutline || x >= x1 - kOutline || y >= y1 - kOutline)
                canvas.blend(x, y, kInk, 255);
}

// A dot in the middle of the box, ringed in ink.
void mark(Canvas& canvas, const PixelBox& box) {
    const float cx = box.x + box.width / 2.0f, cy = box.y + box.height / 2.0f;
    const float radius = 0.4f * static_cast<float>(std::min(box.width, box.height));
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= radius) canvas.blend(x, y, d > radius - kOutline ? kInk : kMark, 255);
        }
    }
}

// Five points, bright in the middle, fading out at the edges.
void star(Canvas& canvas) {
    const float cx = canvas.width / 2.0f, cy = canvas.height / 2.0f;
    const float outer = 0.48f * static_cast<float>(std::min(canvas.width, canvas.height)), inner = 0.45f * outer;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float angle = std::atan2(dx, -dy);
            const float edge = inner + (outer - inner) * std::pow(std::fabs(std::cos(2.5f * angle)), 3.0f);
            const float inside = 1 - std::hypot(dx, dy) / edge;
            if (inside <= 0) continue;
            canvas.blend(x, y, kStarLight, static_cast<uint8_t>(255 * std::min(1.0f, std::sqrt(inside) * 1.4f)));
        }
    }
}

void drawParts(Canvas& canvas, const std::string& path, const Look& look) {
    const int width = canvas.width, height = canvas.height;
    canvas.fill(look.fill, look.fillAlpha);
    for (const PixelBox& box : look.marks) mark(canvas, box);
    const std::string name = std::filesystem::path(path).stem().string();
    // Each frame of a sheet is a box of its own, numbered in its corner and named, as the
    // screens show one at a time.
    for (size_t i = 0; i < look.frames.size(); ++i) {
        const PixelBox& cell = look.frames[i];
        outline(canvas, cell.x, cell.y, cell.x + cell.width, cell.y + cell.height);
        const int corner = std::max(8, cell.height / 5);
        writeCentred(canvas, std::to_string(i + 1), {cell.x + kOutline + 2, cell.y + kOutline + 2, corner, corner},
                     corner);
        writeInCorner(canvas, name, cell);
    }
    if (!look.frames.empty()) return;
    outline(canvas, 0, 0, width, height);
    const int nameRows = writeInCorner(canvas, name, {0, 0, width, height});
    const int margin = 2 * kOutline;
    writeCentred(canvas, look.caption, {margin, margin, width - 2 * margin, height - 2 * margin - nameRows}, 72);
}

}  // namespace

bool writePicture(const std::string& file, const std::string& path, int width, int height, const Look& look) {
    Canvas canvas{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    if (look.star)
        star(canvas);
    else if (!look.clear)
        drawParts(canvas, path, look);
    if (file.ends_with(".jpg")) return stbi_write_jpg(file.c_str(), width, height, 4, canvas.rgba.data(), 85) != 0;
    return stbi_write_png(file.c_str(), width, height, 4, canvas.rgba.data(), width * 4) != 0;
}

}  // namespace placeholders
