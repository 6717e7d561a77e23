#pragma once
// Text extents for TrueType labels, measured with FreeType; one point is one pixel.
// Lines break at '\n'; with a maximum width they also wrap at spaces, and a word wider
// than a line breaks between characters. The size is the widest line by the number of
// lines times the font's line height, rounded up to whole pixels. Empty text, a
// missing or unreadable font file give zero (the font's failure is logged once).
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

struct FT_FaceRec_;

namespace eng {

class FontMetrics {
public:
    // A relative font path resolves against the search path.
    static Size measure(const std::string& fontPath, float pointSize, const std::string& utf8Text, float maxWidth = 0);
    // The lines the text breaks into, as measure() breaks them; empty without the font.
    static std::vector<std::u32string> lines(const std::string& fontPath, float pointSize, const std::string& utf8Text,
                                             float maxWidth = 0);
    // The cached face at this size, for drawing the text; null without the font.
    static FT_FaceRec_* face(const std::string& fontPath, float pointSize);
    // Distance between baselines, ascender to descender; 0 without the font.
    static float lineHeight(const std::string& fontPath, float pointSize);
    // Closes every cached face.
    static void clearCache();
};

}  // namespace eng
