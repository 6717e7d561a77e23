/*
 * Measures and wraps text by summing FreeType advances and kerning. The public calls fetch a face
 * from one shared cache; breakLines then decodes the text, splits it at newlines and feeds each
 * paragraph to a LineBreaker, which keeps every finished line with its width. Widths stay in
 * integer 1/65536 pixels until measure() rounds them, so wrapping compares exact sums. Nothing
 * locks the cache, so calls must not overlap between threads.
 */
#include "engine/platform/FontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Utf8.h"

namespace eng {
namespace {

using FaceKey = std::pair<std::string, FT_F26Dot6>;

// One FreeType library and the faces opened from it, per file and size; a failed open
// is kept as null so it is logged and tried once.
class FaceCache {
public:
    ~FaceCache() { clear(); }

    // The size in the key is in 1/64 points, so 12.5 becomes 800 and sizes that round to the same
    // 64th share one face. A null entry stays until clear().
    FT_Face face(const std::string& fontPath, float pointSize) {
        // Written as a negation so that NaN is turned away along with zero and negative sizes.
        if (!(pointSize > 0)) return nullptr;
        // An unresolved name gives an empty path; the name as passed then serves as key and
        // appears in the log.
        std::string path = FileUtils::getInstance().fullPathForFilename(fontPath);
        FaceKey key{path.empty() ? fontPath : path, static_cast<FT_F26Dot6>(std::lround(pointSize * 64))};
        auto it = _faces.find(key);
        if (it == _faces.end()) it = _faces.emplace(key, open(path.empty() ? fontPath : path, key.second)).first;
        return it->second;
    }

    // Faces go before the library, because FT_Done_FreeType destroys the faces it still owns and
    // closing them afterwards would free them twice. With _library null again, the next open()
    // restarts FreeType.
    void clear() {
        for (auto& [key, face] : _faces)
            if (face) FT_Done_Face(face);
        _faces.clear();
        if (_library) FT_Done_FreeType(_library);
        _library = nullptr;
    }

private:
    FT_Face open(const std::string& path, FT_F26Dot6 size) {
        if (!_library && FT_Init_FreeType(&_library) != 0) {
            log("FontMetrics: FreeType cannot start");
            _library = nullptr;
            return nullptr;
        }
        FT_Face face = nullptr;
        if (FT_New_Face(_library, path.c_str(), 0, &face) != 0) {
            log("FontMetrics: cannot read font %s", path.c_str());
            return nullptr;
        }
        // Width 0 means the same as the height, and at 72 dpi one point is one pixel.
        if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) {
            log("FontMetrics: font %s has no size %ld/64", path.c_str(), static_cast<long>(size));
            FT_Done_Face(face);
            return nullptr;
        }
        return face;
    }

    FT_Library _library = nullptr;
    std::map<FaceKey, FT_Face> _faces;
};

// Built on first use and shared by all the public calls; its destructor closes the faces at exit.
FaceCache& cache() {
    static FaceCache faces;
    return faces;
}

// Width of a run of characters in 1/65536 pixels, with kerning.
long long runWidth(FT_Face face, std::u32string_view run) {
    long long width = 0;
    FT_UInt previous = 0;
    for (char32_t cp : run) {
        FT_UInt glyph = FT_Get_Char_Index(face, cp);
        // Glyph 0 stands for a character the font lacks: it takes no part in kerning, but its
        // advance still counts.
        if (previous && glyph && FT_HAS_KERNING(face)) {
            FT_Vector kerning{};
            // Kerning comes in 1/64 pixels, so times 1024 brings it to 1/65536: -32, half a pixel,
            // becomes -32768.
            if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kerning) == 0) width += kerning.x * 1024;
        }
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face, glyph, FT_LOAD_DEFAULT, &advance) == 0) width += advance;
        previous = glyph;
    }
    return width;
}

// Fills lines greedily: a word joins the current line while the whole still fits, otherwise it
// starts the next one.
class LineBreaker {
public:
    struct Line {
        std::u32string text;
        long long width = 0;
    };

    LineBreaker(FT_Face face, long long maxWidth) : _face(face), _maxWidth(maxWidth) {}

    // Adds the lines one paragraph wraps into.
    void addParagraph(std::u32string_view paragraph) {
        if (_maxWidth <= 0) {
            push(std::u32string(paragraph));
            return;
        }
        std::u32string line;
        size_t start = 0;
        // The body runs at least once, so an empty paragraph still yields one blank line that
        // counts towards the height.
        do {
            size_t space = paragraph.find(U' ', start);
            std::u32string_view word = paragraph.substr(start, space == paragraph.npos ? space : space - start);
            addWord(line, word);
            start = space == paragraph.npos ? paragraph.npos : space + 1;
        } while (start != paragraph.npos);
        push(std::move(line));
    }

    const std::vector<Line>& lines() const { return _lines; }

private:
    void push(std::u32string line) {
        const long long width = runWidth(_face, line);
        _lines.push_back({std::move(line), width});
    }

    void addWord(std::u32string& line, std::u32string_view word) {
        // Measures the joined text afresh, since kerning around the space can change the sum.
        // Double spaces inside a line survive as empty words, while spaces at the start of a
        // paragraph vanish because the line is still empty.
        std::u32string joined = line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
        if (runWidth(_face, joined) <= _maxWidth) {
            line = std::move(joined);
            return;
        }
        if (!line.empty()) {
            push(std::move(line));
            // A moved-from string has no guaranteed content, so it is emptied before reuse.
            line.clear();
        }
        // A word too wide for a line of its own breaks where it no longer fits.
        while (runWidth(_face, word) > _maxWidth) {
            // At least one character leaves per round, so the loop ends even when a single glyph
            // exceeds the limit. With a 10 pixel limit and 4 pixel glyphs, "abcde" pushes "ab" and
            // "cd".
            size_t fits = 1;
            while (fits < word.size() && runWidth(_face, word.substr(0, fits + 1)) <= _maxWidth) ++fits;
            push(std::u32string(word.substr(0, fits)));
            word.remove_prefix(fits);
        }
        // The remainder ("e" above) stays open, so the next word can still join it.
        line = word;
    }

    FT_Face _face;
    long long _maxWidth;
    std::vector<Line> _lines;
};

std::vector<LineBreaker::Line> breakLines(FT_Face face, const std::string& utf8Text, float maxWidth) {
    LineBreaker breaker(face, maxWidth > 0 ? static_cast<long long>(maxWidth * 65536.0) : 0);
    std::u32string text = decodeUtf8(utf8Text);
    std::u32string_view rest = text;
    for (;;) {
        size_t newline = rest.find(U'\n');
        // Without a newline this takes all the rest. Text ending in '\n' gives a last blank line:
        // "a\n" makes two.
        breaker.addParagraph(rest.substr(0, newline));
        if (newline == rest.npos) break;
        rest.remove_prefix(newline + 1);
    }
    return breaker.lines();
}

// Rounds up so that the box is not narrower than the text: 10.25 pixels become 11.
float pixelsUp(long long fixed16) { return std::ceil(static_cast<float>(fixed16) / 65536.0f); }

float lineHeightOf(FT_Face face) {
    // The descender is negative below the baseline, so subtracting adds it: 896 and -256 give
    // 1152/64 = 18 pixels.
    return std::ceil(static_cast<float>(face->size->metrics.ascender - face->size->metrics.descender) / 64.0f);
}

}  // namespace

Size FontMetrics::measure(const std::string& fontPath, float pointSize, const std::string& utf8Text, float maxWidth) {
    if (utf8Text.empty()) return {};
    FT_Face face = cache().face(fontPath, pointSize);
    if (!face) return {};
    const auto lines = breakLines(face, utf8Text, maxWidth);
    long long widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    return {pixelsUp(widest), lineHeightOf(face) * static_cast<float>(lines.size())};
}

std::vector<std::u32string> FontMetrics::lines(const std::string& fontPath, float pointSize,
                                               const std::string& utf8Text, float maxWidth) {
    FT_Face face = utf8Text.empty() ? nullptr : cache().face(fontPath, pointSize);
    std::vector<std::u32string> texts;
    if (!face) return texts;
    // breakLines returns its own vector, so the texts can be moved out of it.
    for (auto& line : breakLines(face, utf8Text, maxWidth)) texts.push_back(std::move(line.text));
    return texts;
}

// The cache keeps ownership: callers must not close the face, nor use it after clearCache().
FT_FaceRec_* FontMetrics::face(const std::string& fontPath, float pointSize) {
    return cache().face(fontPath, pointSize);
}

float FontMetrics::lineHeight(const std::string& fontPath, float pointSize) {
    FT_Face face = cache().face(fontPath, pointSize);
    return face ? lineHeightOf(face) : 0;
}

void FontMetrics::clearCache() { cache().clear(); }

}  // namespace eng
