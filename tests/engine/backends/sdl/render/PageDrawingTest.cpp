// Page 1 on real pixels, every picture a colour of its own and the panel white: the line
// being read, a pressed button, which part lies over which, and the panel after its slide.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "services/CustomVar.h"
#include "story/StoryPageLayout.h"
#include "tests/engine/backends/sdl/render/DrawingTest.h"
#include "tests/story/StoryPageTest.h"

namespace {

using eng::Color3B;
using eng::Color4B;
using eng::Vec2;

constexpr Color3B kWhite{255, 255, 255};
// The panel slide's length, as the page's tests know it.
constexpr float kSlide = 1.0f;

// A colour for the n-th picture, far from the others, never white, black, red or grey.
Color4B paletteColour(size_t n) {
    static const Color4B colours[] = {
        {0, 90, 160, 255},    {40, 160, 60, 255},   {200, 140, 0, 255},   {120, 40, 160, 255},  {0, 170, 170, 255},
        {150, 90, 30, 255},   {90, 200, 120, 255},  {220, 90, 180, 255},  {60, 60, 200, 255},   {170, 200, 40, 255},
        {0, 120, 90, 255},    {240, 170, 110, 255}, {100, 130, 230, 255}, {180, 50, 90, 255},   {30, 210, 220, 255},
        {140, 170, 140, 255}, {250, 220, 60, 255},  {70, 30, 90, 255},    {210, 120, 250, 255}, {20, 70, 40, 255},
        {110, 80, 0, 255},    {250, 140, 40, 255},  {50, 140, 250, 255},  {160, 250, 190, 255}, {90, 0, 200, 255},
    };
    // Wraps round: there are 25 colours, so picture 25, counting from 0, gets the first one again.
    return colours[n % std::size(colours)];
}

class PageDrawingTest : public test::StoryPageTest {
protected:
    // The pictures are rewritten here, before a test opens the page, so the page loads these
    // colours.
    void SetUp() override {
        StoryPageTest::SetUp();
        // Runs on through both sets, and only pictures that take a palette colour advance it.
        size_t n = 0;
        for (const auto* set : {&placeholders::kPage1, &placeholders::kStoryFrame}) {
            for (const auto& picture : set->pictures) {
                const bool white = std::string(picture.path).starts_with("gfx/Button") ||
                                   std::string(picture.path) == "gfx/PanelStory.png";
                const Color4B colour = white ? Color4B::WHITE : paletteColour(n++);
                test::writeSolidPng(assets() + picture.path, picture.width, picture.height, colour);
                // File and map are written together, so a path listed twice ends with the same
                // colour in both.
                colours[assets() + picture.path] = colour;
            }
        }
        test::installFont(assets() + StoryPageLayout::kFont);
    }

    // The node's content rectangle in design points.
    static eng::Rect worldBox(const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->getNodeToWorldTransform().applyToRect(eng::Rect(0, 0, size.width, size.height));
    }

    struct Ink {
        int red = 0, black = 0;
    };
    // Samples the line's box one point at a time. The thresholds count only strong ink: where an
    // edge blends half with the white panel, red gives about (255, 128, 128) and black a mid grey,
    // and neither is counted.
    Ink inkOf(const eng::Label* line) const {
        Ink ink;
        const eng::Rect box = worldBox(line);
        for (float y = box.getMinY(); y < box.getMaxY(); ++y) {
            for (float x = box.getMinX(); x < box.getMaxX(); ++x) {
                const Color4B p = screen.at({x, y});
                // Without this, an empty pixel with all channels at zero would count as black ink.
                if (p.a == 0) continue;  // off the screen
                if (p.r > 180 && p.g < 70 && p.b < 70) ++ink.red;
                if (p.r < 70 && p.g < 70 && p.b < 70) ++ink.black;
            }
        }
        return ink;
    }

    std::map<std::string, Color4B> colours;  // by the picture's full path
    test::Screen screen;
};

TEST_F(PageDrawingTest, TheLineBeingReadIsRedAndTheOthersBlack) {
    CustomVar::playVoice = true;
    openPageOne();
    for (int line = 0; line < 2; ++line) {
        // The drawing waits until the page itself has moved on to this line, so no reading time is
        // built into the test.
        secondsUntil([&] { return redLine() == line; });
        screen.draw();
        for (int i = 0; i < 4; ++i) {
            const Ink ink = inkOf(page->narrationLine(i));
            if (i == line) {
                // A minimum of the wanted colour proves that the text is drawn, and none of the
                // other colour that the line is not half changed.
                EXPECT_GT(ink.red, 100) << "line " << i;
                EXPECT_EQ(ink.black, 0) << "line " << i;
            } else {
                EXPECT_GT(ink.black, 100) << "line " << i << " while " << line << " is read";
                EXPECT_EQ(ink.red, 0) << "line " << i << " while " << line << " is read";
            }
        }
    }
}

TEST_F(PageDrawingTest, APressedButtonIsGreyUntilTheFingerLeavesIt) {
    openPageOne();
    const Vec2 home = StoryPageLayout::kHome;
    screen.draw();
    // The button pictures are painted plain white, so the pressed tint shows as exactly its own
    // grey.
    EXPECT_TRUE(test::near(screen.at(home), kWhite)) << screen.at(home);
    touchDown(home);
    screen.draw();
    EXPECT_TRUE(test::near(screen.at(home), eng::Color3B::GRAY, 4)) << screen.at(home);
    // The finger slides off the button before it lifts.
    touchMove({500, 300});
    touchUp({500, 300});
    screen.draw();
    EXPECT_TRUE(test::near(screen.at(home), kWhite)) << screen.at(home);
}

TEST_F(PageDrawingTest, WhereThePartsOverlapTheLaterDrawnOneShows) {
    openPageOne();
    // Puts the children in drawing order, which the search for the topmost part below relies on.
    page->sortChildren();
    // Whole, upright, opaque parts, in drawing order.
    std::vector<const eng::Sprite*> parts;
    for (const eng::Node* child : page->getChildren()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
        // Keeps only sprites whose box is filled with one known colour. The last condition also
        // guarantees that colours.at() below finds its key.
        if (!sprite || !sprite->getTexture() || !sprite->isVisible() || sprite->getDisplayedOpacity() != 255 ||
            sprite->getRotation() != 0 || !colours.count(sprite->getTexture()->getPath()))
            continue;
        parts.push_back(sprite);
    }
    const eng::Rect panel = worldBox(page->panel());
    screen.draw();
    int checked = 0;
    for (size_t below = 0; below < parts.size(); ++below) {
        for (size_t above = below + 1; above < parts.size(); ++above) {
            const eng::Rect a = worldBox(parts[below]), b = worldBox(parts[above]);
            // The overlap of the two boxes; x1 falls below x0 when they lie apart. Boxes over
            // 0..100 and 90..200 give 90..100, with its middle at 95.
            const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
            const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
            // Skips pairs that are apart or barely touch, and keeps the probed middle at least 3
            // points from the edges.
            if (x1 - x0 < 6 || y1 - y0 < 6) continue;
            const Vec2 point{(x0 + x1) / 2, (y0 + y1) / 2};
            if (point.x < 0 || point.x > 1024 || point.y < 0 || point.y > 768 || panel.containsPoint(point)) continue;
            // The last part drawn over the point is the one that shows.
            const eng::Sprite* top = nullptr;
            for (const eng::Sprite* part : parts)
                if (worldBox(part).containsPoint(point)) top = part;
            if (top != parts[above] && top != parts[below]) continue;  // a third part covers both
            const Color4B want = colours.at(top->getTexture()->getPath());
            EXPECT_TRUE(test::near(screen.at(point), {want.r, want.g, want.b}, 4))
                << top->getTexture()->getPath() << " at " << point.x << "," << point.y << ": " << screen.at(point);
            ++checked;
        }
    }
    // Makes sure enough overlaps were really compared; with none found, the loop alone would pass.
    EXPECT_GE(checked, 5);
}

TEST_F(PageDrawingTest, ThePanelSlidesOffTheTopAndBackWithItsLines) {
    openPageOne();
    const Vec2 onPanel{120, 645};  // its lower left, below the lines
    screen.draw();
    EXPECT_TRUE(test::near(screen.at(onPanel), kWhite)) << screen.at(onPanel);
    press(page->panelSwitch());
    // The slide's length and a little more, so the panel has come to rest before the draw.
    advance(kSlide + 0.05f);
    screen.draw();
    // The wider tolerance makes this stricter: whatever shows now must differ from white by more
    // than 30 in some channel.
    EXPECT_FALSE(test::near(screen.at(onPanel), kWhite, 30)) << screen.at(onPanel);
    // inkOf() measures where the line is now, so a line that left with the panel has its box off
    // the screen and yields no ink.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(inkOf(page->narrationLine(i)).black, 0) << "line " << i << " went with it";
    press(page->panelSwitch());
    advance(kSlide + 0.05f);
    screen.draw();
    EXPECT_TRUE(test::near(screen.at(onPanel), kWhite)) << screen.at(onPanel);
    // The last line stands for the text: it is back on the screen, and in black.
    EXPECT_GT(inkOf(page->narrationLine(3)).black, 100);
}

}  // namespace
