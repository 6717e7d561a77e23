// Nodes on real pixels: a sprite's transform, flips, tint and cascaded opacity, colour
// layers, labels in their boxes, progress timers, render textures and particles.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/backends/headless/HeadlessRenderer.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/Backends.h"
#include "engine/scene/Scene.h"
#include "tests/engine/backends/sdl/render/DrawingTest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

using eng::Color3B;
using eng::Color4B;
using eng::Vec2;

constexpr Color3B kRed{255, 0, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0}, kBlue{0, 0, 255};

// The screen is a member, so its renderer is installed before SetUp runs and stays until after
// TearDown.
class NodeDrawingTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene(eng::Scene::create());
    }

    // 40 x 20: the left half red, the right half white.
    std::string halves() {
        const std::string path = temp.file("halves.png");
        std::vector<Color4B> pixels(40 * 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) pixels[y * 40 + x] = x < 20 ? Color4B{255, 0, 0, 255} : Color4B::WHITE;
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(stbi_write_png(path.c_str(), 40, 20, 4, pixels.data(), 40 * 4));
        return path;
    }

    std::string solid(const std::string& name, int width, int height, const Color4B& colour = Color4B::WHITE) {
        const std::string path = temp.file(name);
        test::writeSolidPng(path, width, height, colour);
        return path;
    }

    fixtures::TempDir temp;
    test::Screen screen;
    eng::Scene* scene = nullptr;
};

TEST_F(NodeDrawingTest, ASpriteShowsItsPictureUnderItsWholeTransform) {
    // Unless a case changes it, the 40 x 20 picture is centred on (200, 200) and spans 180..220 x
    // 190..210, red left of x = 200. Each point is chosen to tell the change apart: doubled, the
    // picture starts at x = 160, so 165 is red; three times as high, it reaches y = 230, so 227 is
    // white. Turned 30 degrees clockwise, (188, 207) lies about 14 from the centre along the red
    // half; turned the other way, that point would be outside the picture and black.
    const struct {
        const char* name;
        // Runs after the sprite is in its parent, so changes to the parent have to reach a child
        // it already has.
        std::function<void(eng::Sprite*, eng::Node* parent)> setUp;
        Vec2 point;
        Color3B want;
    } cases[] = {
        {"as it is, left", [](auto*, auto*) {}, {190, 200}, kRed},
        {"as it is, right", [](auto*, auto*) {}, {210, 200}, kWhite},
        {"outside", [](auto*, auto*) {}, {225, 200}, kBlack},
        {"flipped", [](auto* s, auto*) { s->setFlippedX(true); }, {190, 200}, kWhite},
        {"scaled", [](auto* s, auto*) { s->setScale(2); }, {165, 200}, kRed},
        {"scaled up and down", [](auto* s, auto*) { s->setScale(1, 3); }, {210, 227}, kWhite},
        {"turned clockwise, top", [](auto* s, auto*) { s->setRotation(90); }, {200, 212}, kRed},
        {"turned clockwise, bottom", [](auto* s, auto*) { s->setRotation(90); }, {200, 188}, kWhite},
        {"turned a little", [](auto* s, auto*) { s->setRotation(30); }, {188, 207}, kRed},
        {"anchored at its left",
         [](auto* s, auto*) {
             // The picture now starts at its position and spans 200..240, so x = 230, black
             // before, falls in the white half.
             s->setAnchorPoint({0, 0.5f});
         },
         {230, 200},
         kWhite},
        {"tinted",
         [](auto* s, auto*) {
             // A tint multiplies the picture's channels: white times blue is blue.
             s->setColor({0, 0, 255});
         },
         {210, 200},
         kBlue},
        {"tinted red half",
         [](auto* s, auto*) {
             // Red times blue leaves nothing in any channel, so the red half turns black instead
             // of blue.
             s->setColor({0, 0, 255});
         },
         {190, 200},
         kBlack},
        {"half opaque", [](auto* s, auto*) { s->setOpacity(128); }, {210, 200}, {128, 128, 128}},
        {"parent half opaque, cascading",
         [](auto*, auto* p) {
             p->setCascadeOpacityEnabled(true);
             // Opacity 128 of 255 over the black background brings white down to about 128. The
             // next case leaves cascading off and the sprite stays fully white.
             p->setOpacity(128);
         },
         {210, 200},
         {128, 128, 128}},
        {"parent half opaque, not cascading", [](auto*, auto* p) { p->setOpacity(128); }, {210, 200}, kWhite},
        {"parent tinted, cascading",
         [](auto*, auto* p) {
             p->setCascadeColorEnabled(true);
             // The sprite has no tint of its own, so the blue can only come from the parent.
             p->setColor({0, 0, 255});
         },
         {210, 200},
         kBlue},
        {"parent moved and turned half round",
         [](auto*, auto* p) {
             p->setPosition(300, 300);
             // Half a turn takes the sprite's offset (200, 200) to (-200, -200), and 300 - 200
             // gives 100.
             p->setRotation(180);
         },
         // The sprite at (200, 200) in the parent lands at (100, 100), its red half on the right.
         {110, 100},
         kRed},
        {"parent moved", [](auto*, auto* p) { p->setPosition(100, 50); }, {290, 250}, kRed},
    };
    const std::string picture = halves();
    for (const auto& c : cases) {
        // The sprite of the case before must go, or it would still be drawn and could colour the
        // point.
        scene->removeAllChildrenWithCleanup(true);
        eng::Node* parent = eng::Node::create();
        scene->addChild(parent);
        eng::Sprite* sprite = eng::Sprite::create(picture);
        sprite->setPosition(200, 200);
        parent->addChild(sprite);
        c.setUp(sprite, parent);
        screen.draw();
        EXPECT_TRUE(test::near(screen.at(c.point), c.want)) << c.name << ": " << screen.at(c.point);
    }
}

// A picture white in thirds: opaque, half see-through, clear; over red. Its clear pixels
// still hold white, so a picture taken for opaque would show white all over.
TEST_F(NodeDrawingTest, WhatLiesUnderTheSeeThroughPartsOfAPictureShows) {
    const std::string path = temp.file("thirds.png");
    // Indexed by x / 20, so columns 0..19 are opaque, 20..39 half see-through and 40..59 clear.
    constexpr uint8_t kAlphaByThird[] = {255, 128, 0};
    std::vector<Color4B> pixels(60 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) pixels[y * 60 + x] = {255, 255, 255, kAlphaByThird[x / 20]};
    ASSERT_TRUE(stbi_write_png(path.c_str(), 60, 20, 4, pixels.data(), 60 * 4));
    // Added before the sprite at the same z, so it lies underneath.
    scene->addChild(eng::LayerColor::create({255, 0, 0, 255}));
    eng::Sprite* sprite = eng::Sprite::create(path);
    sprite->setPosition(200, 200);
    scene->addChild(sprite);
    screen.draw();
    // The picture spans x 170..230, and each point is the middle of a third. In the half
    // see-through one, white at 128 of 255 over red keeps red at 255 and lifts green and blue to
    // about 128.
    const struct {
        Vec2 point;
        Color3B want;
    } cases[] = {{{180, 200}, kWhite}, {{200, 200}, {255, 128, 128}}, {{220, 200}, kRed}};
    for (const auto& c : cases)
        EXPECT_TRUE(test::near(screen.at(c.point), c.want)) << c.point.x << ": " << screen.at(c.point);
}

TEST_F(NodeDrawingTest, AFadeOutAtItsMiddleIsAboutHalfDark) {
    eng::Sprite* sprite = eng::Sprite::create(solid("white.png", 100, 100));
    sprite->setPosition(300, 300);
    scene->addChild(sprite);
    sprite->runAction(eng::FadeOut::create(1));
    // Half of the one-second fade. The tolerance of 12 accepts channels from 116 to 140, so the
    // test does not hang on the exact frame reached.
    advance(0.5f);
    screen.draw();
    EXPECT_TRUE(test::near(screen.at({300, 300}), {128, 128, 128}, 12)) << screen.at({300, 300});
    // 1.05 s in all, just past the end of the fade.
    advance(0.55f);
    screen.draw();
    EXPECT_TRUE(test::near(screen.at({300, 300}), kBlack)) << screen.at({300, 300});
}

TEST_F(NodeDrawingTest, LaterChildrenAndHigherZDrawOnTop) {
    auto* low = eng::LayerColor::create({255, 0, 0, 255}, 100, 100);
    auto* high = eng::LayerColor::create({0, 0, 255, 255}, 100, 100);
    high->setPosition(50, 50);
    // The blue square goes in first but with the higher z. If only the order of adding counted,
    // red would cover it where they overlap, from 50 to 100 on both axes.
    scene->addChild(high, 1);
    scene->addChild(low, 0);
    screen.draw();
    EXPECT_TRUE(test::near(screen.at({75, 75}), kBlue)) << screen.at({75, 75});
    EXPECT_TRUE(test::near(screen.at({25, 25}), kRed));
    EXPECT_TRUE(test::near(screen.at({125, 125}), kBlue));
    // Joins after a draw, so the children's order has to be brought up to date for the next one.
    auto* later = eng::LayerColor::create({0, 255, 0, 255}, 40, 40);  // same z as red, came later
    scene->addChild(later, 0);
    screen.draw();
    EXPECT_TRUE(test::near(screen.at({20, 20}), {0, 255, 0}));
    EXPECT_TRUE(test::near(screen.at({75, 75}), kBlue));
}

TEST_F(NodeDrawingTest, ALabelIsDrawnInItsColourWhereItsAlignmentPutsItInItsBox) {
    const std::string font = temp.file("fonts/Sans.ttf");
    test::installFont(font);
    const struct {
        eng::TextHAlignment align;
        float inkFrom, inkTo;  // the side the ink keeps to, as shares of the box's width
    } cases[] = {
        {eng::TextHAlignment::LEFT, 0.0f, 0.5f},
        {eng::TextHAlignment::CENTER, 0.25f, 0.75f},
        {eng::TextHAlignment::RIGHT, 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        // Leaves only this case's label to be measured.
        scene->removeAllChildrenWithCleanup(true);
        auto* label = eng::Label::createWithTTF("HHHH", font, 40, eng::Size(400, 100), c.align,
                                                eng::TextVAlignment::CENTER);
        label->setPosition(512, 384);  // the box spans 312..712 x 334..434
        label->setColor({255, 0, 0});
        scene->addChild(label);
        screen.draw();
        // The scan reaches past the box on each side, so ink that leaks out is seen as well. It
        // goes column by column: the first column with ink is the leftmost, and last ends on the
        // rightmost.
        int first = -1, last = -1, inkAbove = 0;
        for (int x = 300; x < 725; ++x) {
            for (int y = 320; y < 450; ++y) {
                const Color4B p = screen.at({float(x), float(y)});
                // Passes over the black background and the faint edges of the letters.
                if (p.r < 128) continue;
                EXPECT_LT(p.g + p.b, 40) << "ink is red";
                if (first < 0) first = x;
                last = x;
                // Counts ink below the box as well as above it.
                if (y > 434 || y < 334) ++inkAbove;
            }
        }
        // Stops here when nothing was drawn, since the measurements below would all be made from
        // -1.
        ASSERT_GE(first, 0) << "no ink";
        EXPECT_EQ(inkAbove, 0) << "ink outside the box";
        const float width = float(last - first);
        // Four letters at size 40 must be wider than this, so a stray speck can't pass for the
        // text.
        EXPECT_GT(width, 80);
        // The shares become design points: the box starts at 312 and is 400 wide, so 0.5 is 512
        // and 1 is 712.
        const float wantFrom = 312 + 400 * c.inkFrom, wantTo = 312 + 400 * c.inkTo;
        if (c.align == eng::TextHAlignment::LEFT) {
            // The slack of 6 leaves room for the blank margin a glyph carries at its side.
            EXPECT_NEAR(first, wantFrom, 6);
        } else if (c.align == eng::TextHAlignment::RIGHT) {
            EXPECT_NEAR(last, wantTo, 6);
        } else {
            // For centred text the middle of the ink is compared with the middle of the box, 512.
            EXPECT_NEAR((first + last) / 2.0f, 512, 4);
        }
    }
}

TEST_F(NodeDrawingTest, AProgressBarShowsItsShareAndARadialOneItsSweep) {
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create(solid("bar.png", 200, 40)));
    bar->setType(eng::ProgressTimer::Type::BAR);
    // The bar grows from its left edge, and the change rate below lets only its width vary. At 50
    // percent of 200 points the white ends at x = 300, between the probes at 295 and 305.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setPosition(300, 600);  // 200..400 x 580..620
    scene->addChild(bar);
    eng::ProgressTimer* dial = eng::ProgressTimer::create(eng::Sprite::create(solid("dial.png", 100, 100)));
    // No type is set, and the points below expect a radial sweep: a quarter, clockwise from the
    // top, fills just the upper right, 600..650 x 300..350. The probes at 605 and 595 sit on
    // either side of the line where it starts.
    dial->setPercentage(25);
    dial->setPosition(600, 300);  // 550..650 x 250..350
    scene->addChild(dial);
    screen.draw();
    const struct {
        Vec2 point;
        Color3B want;
    } points[] = {
        {{210, 600}, kWhite}, {{295, 600}, kWhite}, {{305, 600}, kBlack}, {{390, 600}, kBlack}, {{630, 330}, kWhite},
        {{605, 340}, kWhite}, {{595, 340}, kBlack}, {{630, 270}, kBlack}, {{570, 270}, kBlack}, {{570, 330}, kBlack},
    };
    for (const auto& p : points)
        EXPECT_TRUE(test::near(screen.at(p.point), p.want))
            << p.point.x << "," << p.point.y << ": " << screen.at(p.point);
}

TEST_F(NodeDrawingTest, WhatIsDrawnIntoARenderTextureStaysOnItsPicture) {
    eng::RenderTexture* canvas = eng::RenderTexture::create(200, 200);
    canvas->setPosition(300, 300);  // its picture spans 200..400 x 200..400
    scene->addChild(canvas);
    canvas->clear(0, 0, 1, 1);
    eng::Sprite* dot = eng::Sprite::create(solid("dot.png", 20, 20, {255, 0, 0, 255}));
    // The dot never becomes a child of a node, so the test holds its own reference until the
    // drawing is done.
    dot->retain();
    canvas->begin();
    // One sprite is drawn three times, and each draw must keep the position it had at that moment.
    // The 20-wide dots cover 20..70 in the picture, which is 220..270 on the screen, at y = 350.
    // If only the last position counted, red would start at 250 and the probe at 222 would be
    // blue.
    for (float x : {30.0f, 45.0f, 60.0f}) {
        dot->setPosition(x, 150);
        canvas->draw(dot);
    }
    canvas->end();
    dot->release();
    screen.draw();
    for (float x : {222.0f, 237.0f, 252.0f, 268.0f}) EXPECT_TRUE(test::near(screen.at({x, 350}), kRed)) << x;
    EXPECT_TRUE(test::near(screen.at({275, 350}), kBlue));
    EXPECT_TRUE(test::near(screen.at({260, 250}), kBlue));
    // Just right of the picture, which ends at x = 400.
    EXPECT_TRUE(test::near(screen.at({410, 350}), kBlack));
    // Clearing to transparent wipes the dots too: the point tested next was red and now shows the
    // black behind the picture.
    canvas->clear(0, 0, 0, 0);
    screen.draw();
    EXPECT_TRUE(test::near(screen.at({260, 350}), kBlack));
}

// Whoever installs a canvas's renderer puts the headless one back before the canvas goes; one
// that does not is told in the log, and no render texture reaches the closed canvas after.
TEST_F(NodeDrawingTest, ACanvasClosedWhileItsRendererIsInstalledPutsTheHeadlessBackendsBack) {
    eng::RenderTexture* canvas = eng::RenderTexture::create(20, 20);
    canvas->retain();
    {
        // Owned by this inner block, so it is destroyed at the closing brace while its renderer is
        // still the installed one.
        auto closing = eng::OffscreenCanvas::create(64, 64);
        eng::installBackends(closing->backends());
        canvas->clear(1, 0, 0, 1);  // the closing canvas's renderer keeps a picture for it
    }
    EXPECT_TRUE(eng::Log::contains("OffscreenCanvas: closed while its backends are installed"));
    // The cast also gives null when no renderer is installed, so this asks for a headless renderer
    // to be present.
    EXPECT_NE(dynamic_cast<eng::HeadlessRenderer*>(eng::installedBackends().renderer.get()), nullptr);
    // The test's reference outlives the canvas that kept a picture for it, and is let go only once
    // that canvas is gone.
    canvas->release();
}

TEST_F(NodeDrawingTest, ParticlesFlyOutWhileTheSystemEmitsAndAreGoneAfter) {
    eng::ParticleSystemQuad* system = eng::ParticleSystemQuad::create(40);
    system->setTexture(eng::TextureCache::getInstance().addImage(solid("spark.png", 8, 8)));
    // Emission stops at 0.5 s and a particle lives 1 s, so the last are gone by about 1.5 s. The
    // second look comes at 1.6 s.
    system->setLife(1);
    system->setSpeed(80);
    system->setDuration(0.5f);
    system->setPosition(512, 384);
    scene->addChild(system);
    // Counts lit points on a grid with a step of 4 in the last drawn picture. At 80 points a
    // second for one second a particle gets about 80 from (512, 384), well inside the scanned
    // area.
    auto lit = [&] {
        int count = 0;
        for (int y = 250; y < 520; y += 4)
            for (int x = 380; x < 650; x += 4) count += screen.at({float(x), float(y)}).r > 40;
        return count;
    };
    advance(0.5f);
    screen.draw();
    EXPECT_GT(lit(), 10);
    advance(1.1f);
    screen.draw();
    EXPECT_EQ(lit(), 0);
}

}  // namespace
