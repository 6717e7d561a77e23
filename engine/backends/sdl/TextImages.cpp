/*
 * Turns a label's text into an SDL texture and caches it under a key of what decides its pixels.
 * On a miss FontMetrics breaks the text into lines, and each line is run twice, once to measure
 * its width for alignment and once to paint glyph coverage into an alpha buffer that becomes the
 * texture. A lookup marks its entry as used; dropUnused destroys the unmarked entries and clears
 * the other marks. The textures stay owned by the cache, so dropUnused belongs after a frame's
 * lookups and drawing, not among them.
 */
#include "engine/backends/sdl/TextImages.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/FontMetrics.h"

namespace eng {
namespace {

// What a label with a system font name (or a font file that is not there) is drawn in.
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct TextSpec {
    std::string font;
    float size = 0;
    float wrapWidth = 0;
};

TextSpec specOf(const Label& label) {
    TextSpec spec;
    spec.font = label.isSystemFont() ? label.getSystemFontName() : label.getTTFConfig().fontFilePath;
    spec.size = label.isSystemFont() ? label.getSystemFontSize() : label.getTTFConfig().fontSize;
    if (FileUtils::getInstance().fullPathForFilename(spec.font).empty()) spec.font = kFallbackFont;
    // A width set on the label wins over its maximum line width as the limit for line breaks.
    spec.wrapWidth = label.getDimensions().width > 0 ? label.getDimensions().width : label.getMaxLineWidth();
    return spec;
}

// Borrows the buffer, one byte a pixel in rows from the top, so it must not outlive the vector it
// refers to.
struct Canvas {
    std::vector<uint8_t>& alpha;
    int width, height;
};

// Lays out one line from penX (pixels) on the baseline; with a canvas, takes the glyphs'
// coverage into its alpha. Returns where the pen ends, in pixels.
float runLine(FT_Face face, const std::u32string& line, float penX, int baselineY, Canvas* canvas) {
    // The pen counts in FreeType's 1/64 pixel, so the fractions of advances add up along the line
    // instead of being rounded glyph by glyph: a penX of 10.5 becomes 672.
    long pen = std::lround(penX * 64);
    FT_UInt previous = 0;
    for (char32_t cp : line) {
        FT_UInt glyph = FT_Get_Char_Index(face, cp);
        // Glyph 0 is the font's missing glyph, so no kerning is looked up on either side of one,
        // nor before the first glyph.
        if (previous && glyph && FT_HAS_KERNING(face)) {
            FT_Vector kerning{};
            if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kerning) == 0) pen += kerning.x;
        }
        previous = glyph;
        // Only the painting run needs a bitmap. A glyph that fails to load adds no advance but
        // still counts as the previous one for kerning.
        if (FT_Load_Glyph(face, glyph, canvas ? FT_LOAD_RENDER : FT_LOAD_DEFAULT) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        if (canvas) {
            const FT_Bitmap& bitmap = slot->bitmap;
            // The shift takes the pen down to a whole pixel, 672 to 10. bitmap_top is measured up
            // from the baseline while rows count down, hence the subtraction below.
            const int left = static_cast<int>(pen >> 6) + slot->bitmap_left;
            const int top = baselineY - slot->bitmap_top;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                const int y = top + static_cast<int>(row);
                // Text can be larger than its box and a glyph can reach past its advance, so
                // whatever falls outside the buffer is cut off here and in the column test.
                if (y < 0 || y >= canvas->height) continue;
                for (unsigned col = 0; col < bitmap.width; ++col) {
                    const int x = left + static_cast<int>(col);
                    if (x < 0 || x >= canvas->width) continue;
                    uint8_t& out = canvas->alpha[static_cast<size_t>(y) * canvas->width + x];
                    // Neighbouring glyph bitmaps may overlap; taking the larger coverage keeps the
                    // empty edge of one from wiping out the other.
                    out = std::max(out, bitmap.buffer[row * bitmap.pitch + col]);
                }
            }
        }
        pen += slot->advance.x;
    }
    return static_cast<float>(pen) / 64.0f;
}

}  // namespace

TextImages::~TextImages() {
    for (auto& [key, entry] : _images)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
}

TextImages::Image TextImages::image(const Label& label) {
    if (label.getString().empty()) return {};
    const TextSpec spec = specOf(label);
    Size box = label.getContentSize();
    // Only a side the label leaves at zero is filled in from the measured text; a side that is set
    // stays.
    if (box.width <= 0 || box.height <= 0) {
        const Size measured = FontMetrics::measure(spec.font, spec.size, label.getString(), spec.wrapWidth);
        if (box.width <= 0) box.width = measured.width;
        if (box.height <= 0) box.height = measured.height;
    }
    // The texture needs whole pixels, so a box of 40.2 by 17 gets 41 by 17, while the image's size
    // stays the exact box.
    const int width = static_cast<int>(std::ceil(box.width)), height = static_cast<int>(std::ceil(box.height));
    if (width <= 0 || height <= 0) return {};
    // Colour is not in the key because the pixels are white whatever the label's colour, so labels
    // differing only in colour share a texture. Anything new that changes the pixels has to join
    // the key.
    const std::string key = spec.font + '\n' + std::to_string(spec.size) + '\n' + std::to_string(spec.wrapWidth) +
                            '\n' + std::to_string(width) + 'x' + std::to_string(height) + '\n' +
                            std::to_string(int(label.getHorizontalAlignment())) +
                            std::to_string(int(label.getVerticalAlignment())) + '\n' + label.getString();
    if (auto it = _images.find(key); it != _images.end()) {
        it->second.used = true;
        return it->second.image;
    }

    FT_Face face = FontMetrics::face(spec.font, spec.size);
    if (!face) return {};
    const auto lines = FontMetrics::lines(spec.font, spec.size, label.getString(), spec.wrapWidth);
    const float lineHeight = FontMetrics::lineHeight(spec.font, spec.size);
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    float top = 0;
    // Text taller than its box gets a negative top: 60 centred in 40 starts at -10, and runLine
    // cuts off what sticks out at both ends.
    if (label.getVerticalAlignment() == TextVAlignment::CENTER) top = (box.height - textHeight) / 2;
    if (label.getVerticalAlignment() == TextVAlignment::BOTTOM) top = box.height - textHeight;
    // The ascender, also in 1/64 pixel, leads from a line's top down to its baseline.
    const float ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;

    std::vector<uint8_t> alpha(static_cast<size_t>(width) * height, 0);
    Canvas canvas{alpha, width, height};
    for (size_t i = 0; i < lines.size(); ++i) {
        const float lineWidth = runLine(face, lines[i], 0, 0, nullptr);
        float x = 0;
        if (label.getHorizontalAlignment() == TextHAlignment::CENTER) x = (box.width - lineWidth) / 2;
        if (label.getHorizontalAlignment() == TextHAlignment::RIGHT) x = box.width - lineWidth;
        const int baseline = static_cast<int>(std::lround(top + lineHeight * static_cast<float>(i) + ascender));
        runLine(face, lines[i], x, baseline, &canvas);
    }
    std::vector<uint32_t> pixels(alpha.size());
    // Coverage goes into the top byte, which is alpha in ARGB8888: 128 gives 0x80ffffff.
    for (size_t i = 0; i < alpha.size(); ++i) pixels[i] = 0x00ffffffu | (uint32_t(alpha[i]) << 24);

    Image result{SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height), box};
    if (result.texture) {
        SDL_UpdateTexture(result.texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
        // A text is seldom drawn at its picture's exact size (its box is in fractions of a
        // point): filtered, not picked pixel by pixel, so no column of a letter doubles.
        SDL_SetTextureScaleMode(result.texture, SDL_ScaleModeLinear);
    }
    // Stored even when the texture could not be made, so the same text is not rasterised again on
    // every frame that shows it.
    _images[key] = {result, true};
    return result;
}

void TextImages::dropUnused() {
    for (auto it = _images.begin(); it != _images.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
        it = _images.erase(it);
    }
}

}  // namespace eng
