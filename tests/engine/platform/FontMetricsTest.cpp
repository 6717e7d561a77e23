/*
 * Measures text with a real font and checks the sizes mostly against each other, since exact
 * widths depend on the font installed. A width limit turns on wrapping, and line breaks multiply
 * the height by the line height. Bad fonts and sizes give a zero Size instead of an error. Opened
 * fonts are kept in a cache that is cleared after each test.
 */
#include "engine/platform/FontMetrics.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/fixtures/Fixtures.h"

using eng::FontMetrics;
using eng::Size;

namespace {

// Any TrueType font does; Debian's fonts-dejavu-core is the usual one.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Without the font every test here is skipped, as a skip in SetUp keeps the test body from
// running.
class FontMetricsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "no TrueType font at " << kFont;
        eng::Log::clear();
    }
    void TearDown() override { FontMetrics::clearCache(); }

    // A maxWidth of 0 means no wrapping, so only newlines start new lines.
    Size measure(const std::string& text, float maxWidth = 0, float size = 24) {
        return FontMetrics::measure(kFont, size, text, maxWidth);
    }
};

TEST_F(FontMetricsTest, OneLineIsItsAdvanceByTheLineHeight) {
    float line = FontMetrics::lineHeight(kFont, 24);
    EXPECT_GT(line, 24 * 0.9f);
    EXPECT_LT(line, 24 * 1.5f);
    Size abc = measure("abc");
    EXPECT_EQ(abc.height, line);
    EXPECT_GT(abc.width, 0);
    // Twice the text is about twice the width; the slack of a tenth of "abc" either way leaves
    // room for rounding and for the spacing between "c" and "a".
    EXPECT_GT(measure("abcabc").width, abc.width * 1.9f);
    EXPECT_LT(measure("abcabc").width, abc.width * 2.1f);
}

TEST_F(FontMetricsTest, SizeScalesWithThePointSize) {
    Size small = measure("Kura-kura", 0, 20);
    Size big = measure("Kura-kura", 0, 40);
    EXPECT_NEAR(big.width, small.width * 2, 3);
    EXPECT_NEAR(big.height, small.height * 2, 3);
}

TEST_F(FontMetricsTest, NewlinesMakeLines) {
    Size one = measure("Monyet");
    EXPECT_EQ(measure("Monyet\nMonyet"), Size(one.width, one.height * 2));
    // A newline at the end opens a second, empty line that still counts in the height.
    EXPECT_EQ(measure("Monyet\n").height, one.height * 2);
    EXPECT_EQ(measure("a\nMonyet\nb").width, one.width);
}

TEST_F(FontMetricsTest, WrapsAtSpacesWithinTheWidth) {
    Size first = measure("kura kura");
    Size second = measure("menanam");
    Size both = measure("kura kura menanam");
    // Wide enough for either part with one unit to spare, but not for the whole text, so it must
    // break at the second space. The width expected below shows that the space at the break is not
    // counted.
    Size wrapped = measure("kura kura menanam", std::max(first.width, second.width) + 1);
    EXPECT_EQ(wrapped.height, both.height * 2);
    EXPECT_EQ(wrapped.width, std::max(first.width, second.width));
    EXPECT_EQ(measure("kura kura menanam", both.width + 1), both);
}

TEST_F(FontMetricsTest, AWordWiderThanTheLineBreaksBetweenCharacters) {
    float maxWidth = measure("W").width * 3;
    Size wrapped = measure("WWWWWWWWWW", maxWidth);
    EXPECT_LE(wrapped.width, maxWidth);
    // Three letters fit on a line, so ten break as 3 + 3 + 3 + 1, which is four lines.
    EXPECT_EQ(wrapped.height, measure("W").height * 4);
}

TEST_F(FontMetricsTest, Utf8TextIsMeasuredByCharacter) {
    EXPECT_GT(measure("\xC3\xA9").width, 0);                    // é
    EXPECT_LT(measure("\xC3\xA9").width, measure("ee").width);  // one letter, not two bytes
}

TEST_F(FontMetricsTest, EmptyTextIsZero) { EXPECT_EQ(measure(""), Size()); }

// Three calls with the same bad font leave one log line, so a failure is remembered, and
// lineHeight shares that memory with measure. The log is cleared for each font to count them
// apart.
TEST_F(FontMetricsTest, MissingOrUnreadableFontIsZeroAndLoggedOnce) {
    fixtures::TempDir temp;
    fixtures::writeFile(temp.file("fonts/broken.ttf"), "not a font");
    for (const std::string& font : {temp.file("fonts/Arial.ttf"), temp.file("fonts/broken.ttf")}) {
        eng::Log::clear();
        EXPECT_EQ(FontMetrics::measure(font, 24, "Tiko"), Size()) << font;
        EXPECT_EQ(FontMetrics::measure(font, 24, "Tiko"), Size()) << font;
        EXPECT_EQ(FontMetrics::lineHeight(font, 24), 0) << font;
        EXPECT_EQ(eng::Log::lines().size(), 1u) << font;
    }
}

TEST_F(FontMetricsTest, RelativeFontPathsResolveAgainstTheSearchPath) {
    std::filesystem::path font(kFont);
    eng::FileUtils::getInstance().setSearchPath(font.parent_path().parent_path().string());
    Size relative = FontMetrics::measure("dejavu/" + font.filename().string(), 24, "Tiko");
    // Put back before the check, because the search path belongs to the shared FileUtils and would
    // carry over into later tests.
    eng::FileUtils::getInstance().setSearchPath("");
    EXPECT_EQ(relative, measure("Tiko"));
}

TEST_F(FontMetricsTest, NonPositiveSizeIsZero) {
    EXPECT_EQ(measure("Tiko", 0, 0), Size());
    EXPECT_EQ(measure("Tiko", 0, -5), Size());
}

}  // namespace
