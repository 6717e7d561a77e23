/*
 * Checks a canvas node that other nodes are painted onto. Drawing is accepted between begin and
 * end, and each drawn node leaves a stamp holding its place, box and colour, which the tests read
 * back instead of pixels. The canvas shows its picture through a sprite of its own, and clearing
 * drops the stamps and passes the colour on to the installed render backend. The fixture supplies
 * one canvas and one small brush, neither of them placed in a scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/platform/Backends.h"
#include "engine/platform/RenderBackend.h"
#include "tests/support/EngineTest.h"

using eng::RenderTexture;
using eng::Vec2;

namespace {

class RenderTextureTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = RenderTexture::create(1024, 768);
        brush = eng::Sprite::createWithTexture(eng::Texture2D::createBlank(20, 20));
    }
    // A stroke as the maze paints one: stamps one point apart between begin and end.
    void stroke(Vec2 from, int stamps) {
        canvas->begin();
        for (int i = 0; i < stamps; ++i) {
            brush->setColor(eng::Color3B::BLACK);
            // The same brush is moved for every stamp, so a stamp has to keep the position of its
            // moment rather than read it from the node later.
            brush->setPosition(from + Vec2(float(i), 0));
            canvas->draw(brush);
        }
        canvas->end();
    }

    RenderTexture* canvas = nullptr;
    eng::Sprite* brush = nullptr;
};

TEST_F(RenderTextureTest, IsShownByItsOwnSpriteCentredOnItsPosition) {
    canvas->setPosition(512, 378);
    eng::Sprite* picture = canvas->getSprite();
    EXPECT_EQ(picture->getContentSize(), eng::Size(1024, 768));
    EXPECT_EQ(picture->getParent(), canvas);
    // The sprite's anchor point, taken to world space, has to fall on the canvas's own position.
    EXPECT_EQ(picture->convertToWorldSpace(picture->getAnchorPointInPoints()), Vec2(512, 378));
    picture->setColor(eng::Color3B::GREEN);
    EXPECT_EQ(picture->getDisplayedColor(), eng::Color3B::GREEN);
}

TEST_F(RenderTextureTest, RecordsWhatIsDrawnBetweenBeginAndEnd) {
    stroke({100, 200}, 3);
    const auto& stamps = canvas->getStamps();
    ASSERT_EQ(stamps.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stamps[i].node, brush);
        EXPECT_EQ(stamps[i].position, Vec2(100.0f + float(i), 200));
        // The brush is 20 x 20 with a centred anchor, so the box starts 10 below and left of the
        // stamp: (100, 200) gives (90, 190).
        EXPECT_EQ(stamps[i].box, eng::Rect(90.0f + float(i), 190, 20, 20));
        EXPECT_EQ(stamps[i].color, eng::Color3B::BLACK);
    }
    EXPECT_EQ(canvas->getChildrenCount(), 1u) << "drawing adds no node";
    EXPECT_FALSE(canvas->isDrawing());
}

TEST_F(RenderTextureTest, DrawsNothingOutsideBeginAndEnd) {
    // There is no begin() before this: the call must leave no stamp and say so in the log.
    canvas->draw(brush);
    EXPECT_TRUE(canvas->getStamps().empty());
    EXPECT_TRUE(eng::Log::contains("RenderTexture"));
}

TEST_F(RenderTextureTest, DrawsANodeAtItsOwnTransformWithItsVisibleChildren) {
    eng::Node* holder = eng::Node::create();
    holder->setPosition(300, 300);
    holder->addChild(brush);
    eng::Sprite* dot = eng::Sprite::createWithTexture(eng::Texture2D::createBlank(2, 2));
    dot->setPosition(5, 5);
    brush->addChild(dot);
    eng::Sprite* hidden = eng::Sprite::create();
    // Being invisible, this child must add no stamp, which is why two are expected and not three.
    hidden->setVisible(false);
    brush->addChild(hidden);
    brush->setPosition(50, 60);
    canvas->begin();
    canvas->draw(brush);
    canvas->end();
    const auto& stamps = canvas->getStamps();
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps[0].position, Vec2(50, 60)) << "the holder's place does not count";
    EXPECT_EQ(stamps[1].node, dot);
    // The child's (5, 5) counts from the brush's lower left corner, so the stamp is at (40 + 5, 50
    // + 5).
    EXPECT_EQ(stamps[1].position, Vec2(45, 55));  // the brush's lower left is (40, 50)
}

// The colours a drawing backend is asked to clear to.
struct ClearRecorder : eng::RenderBackend {
    void clearRenderTexture(const RenderTexture&, const eng::Color4B& color) override { clears.push_back(color); }
    // Drawing and forgetting are ignored, so the strokes made before a clear leave no trace in the
    // recorder.
    void drawIntoRenderTexture(const RenderTexture&, const eng::Node&) override {}
    void forgetRenderTexture(const RenderTexture&) override {}
    // In the order of the calls.
    std::vector<eng::Color4B> clears;
};

TEST_F(RenderTextureTest, ClearingForgetsTheStrokesAndHandsTheBackendTheColour) {
    auto backend = std::make_shared<ClearRecorder>();
    // The backend is set for the whole engine and not for this canvas, so the test has to put the
    // default back before it ends.
    eng::installBackends({.renderer = backend});
    stroke({10, 10}, 5);
    canvas->clear(0, 0, 0, 0);
    EXPECT_TRUE(canvas->getStamps().empty());
    canvas->clear(1, 0.5f, 0, 1);
    // The test's own shared pointer keeps the recorder alive after it is uninstalled, so its list
    // can still be read.
    eng::installBackends();
    // Channels from 0 to 1 become bytes from 0 to 255, rounded to nearest: 0.5 * 255 = 127.5 gives
    // 128.
    EXPECT_EQ(backend->clears, (std::vector<eng::Color4B>{{0, 0, 0, 0}, {255, 128, 0, 255}}));
}

}  // namespace
