/*
 * Checks how a label arrives at its content size and what it remembers of its settings. Dimensions
 * given by the caller win, and what they leave open is measured from the text with its font file,
 * or is zero when there is no such file. Measured sizes are compared with what FontMetrics returns
 * for the same text, not with fixed pixel numbers. Tests that need a real font build on a second
 * fixture, which skips them when the font is not installed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FontMetrics.h"
#include "tests/support/EngineTest.h"

using eng::Label;
using eng::Size;
using Overflow = eng::Label::Overflow;

namespace {

// A font expected on the system, which may be absent. Tests that depend on its measurements belong
// in LabelMeasureTest.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public test::EngineTest {
protected:
    // The font cache is static and would carry over from test to test. Two tests use the same
    // missing font and one of them counts the log lines, so each has to start with an empty cache.
    void TearDown() override {
        eng::FontMetrics::clearCache();
        EngineTest::TearDown();
    }
};

TEST_F(LabelTest, GivenDimensionsAreTheSizeWhateverTheFont) {
    for (const std::string& font : {kFont, std::string("fonts/Missing.ttf")}) {
        Label* label = Label::createWithTTF("0000", font, 40, Size(120, 96), eng::TextHAlignment::RIGHT,
                                            eng::TextVAlignment::CENTER);
        EXPECT_EQ(label->getContentSize(), Size(120, 96)) << font;
        // Longer text must not push the box out: 120 x 96 holds before and after, with a real font
        // and with a missing one.
        label->setString("a much longer text than the box holds");
        EXPECT_EQ(label->getContentSize(), Size(120, 96)) << font;
    }
}

TEST_F(LabelTest, AMissingFontFileMeasuresZeroAndIsLoggedOnce) {
    Label* label = Label::createWithTTF("Pesan Moral", "fonts/Missing.ttf", 60);
    // The new text makes the label look for its font again, and the log must still hold a single
    // line.
    label->setString("Pesan Moral lagi");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(eng::Log::lines().size(), 1u);
    EXPECT_TRUE(eng::Log::contains("fonts/Missing.ttf"));
}

// A system font may be a plain name with no file behind it, so unlike a missing font file this is
// not logged. The size is zero unless dimensions are given.
TEST_F(LabelTest, ASystemFontNameThatIsNoFileMeasuresZeroQuietly) {
    Label* label = Label::createWithSystemFont("Hello", "Arial", 24);
    EXPECT_TRUE(label->isSystemFont());
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_TRUE(eng::Log::lines().empty());
    EXPECT_EQ(Label::createWithSystemFont("Hello", "Arial", 24, Size(200, 40))->getContentSize(), Size(200, 40));
}

TEST_F(LabelTest, KeepsWhatItWasMadeWith) {
    Label* label = Label::createWithTTF("Line", "fonts/Arial.ttf", 20, Size(), eng::TextHAlignment::LEFT,
                                        eng::TextVAlignment::TOP);
    EXPECT_EQ(label->getString(), "Line");
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/Arial.ttf");
    EXPECT_EQ(label->getTTFConfig().fontSize, 20);
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), eng::TextVAlignment::TOP);
    EXPECT_EQ(label->getOverflow(), Overflow::NONE);
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // In this overload the last argument is the maximum line width, not a box.
    Label* configured = Label::createWithTTF(eng::TTFConfig{"fonts/Arial.ttf", 30}, "x", eng::TextHAlignment::CENTER,
                                             300);
    EXPECT_EQ(configured->getMaxLineWidth(), 300);
    EXPECT_EQ(configured->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
}

class LabelMeasureTest : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        // The base set-up has already run at this point, because googletest still calls TearDown
        // for a test skipped in SetUp.
        if (!std::filesystem::exists(kFont)) GTEST_SKIP() << "no TrueType font at " << kFont;
    }
    // The font size is fixed at 30, so a label compared with this must be made at size 30 too. A
    // wrap of 0 means no wrapping.
    static Size measured(const std::string& text, float wrap = 0) {
        return eng::FontMetrics::measure(kFont, 30, text, wrap);
    }
};

TEST_F(LabelMeasureTest, WithoutDimensionsItIsTheTextMeasuredWithItsFont) {
    Label* label = Label::createWithTTF("Dalam bersahabat", kFont, 30);
    EXPECT_EQ(label->getContentSize(), measured("Dalam bersahabat"));
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GT(label->getContentSize().width, 0);
    label->setString("Dalam bersahabat,\nkita saling menolong");
    EXPECT_EQ(label->getContentSize(), measured("Dalam bersahabat,\nkita saling menolong"));
}

// A dimension of 0 is left to the text. With a width of 150 the height is that of the wrapped
// text, and resizing the height overrides the given 20. Clamping keeps the box at 150 x 20.
TEST_F(LabelMeasureTest, AGivenWidthWrapsAndTheHeightFollowsTheText) {
    const std::string text = "Dalam bersahabat kita saling menolong";
    struct Case {
        const char* name;
        Size dimensions;
        Overflow overflow;
        Size expected;
    } cases[] = {
        {"width only", {150, 0}, Overflow::NONE, {150, measured(text, 150).height}},
        {"resize height", {150, 20}, Overflow::RESIZE_HEIGHT, {150, measured(text, 150).height}},
        {"height only", {0, 70}, Overflow::NONE, {measured(text).width, 70}},
        {"clamped box", {150, 20}, Overflow::CLAMP, {150, 20}},
    };
    for (const auto& c : cases) {
        Label* label = Label::createWithTTF(text, kFont, 30);
        label->setOverflow(c.overflow);
        label->setDimensions(c.dimensions.width, c.dimensions.height);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.name;
    }
    // Shows that 150 really is narrow enough to wrap this text. Otherwise the cases above would
    // prove nothing about wrapping.
    EXPECT_GT(measured(text, 150).height, measured(text).height);
}

// Unlike a given width, a maximum line width fixes neither side: both width and height come from
// measuring the wrapped text.
TEST_F(LabelMeasureTest, AMaximumLineWidthWraps) {
    const std::string text = "Dalam bersahabat kita saling menolong";
    Label* label = Label::createWithTTF(eng::TTFConfig{kFont, 30}, text, eng::TextHAlignment::CENTER, 150);
    EXPECT_EQ(label->getContentSize(), measured(text, 150));
}

// A system font given as a path to an existing file is measured like any font file.
TEST_F(LabelMeasureTest, ASystemFontGivenAsAFileIsMeasured) {
    EXPECT_EQ(Label::createWithSystemFont("Hello", kFont, 30)->getContentSize(), measured("Hello"));
}

}  // namespace
