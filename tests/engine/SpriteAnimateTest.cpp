#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/actions/FlipX.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using eng::Animate;
using eng::Animation;
using eng::Rect;
using eng::SpriteFrame;

namespace {

// Four 10 x 10 cells side by side on one sheet; the sprite starts on the last one.
class SpriteAnimateTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sheet = eng::Texture2D::createBlank(40, 10);
        for (int i = 0; i < 4; ++i)
            cells.emplace_back(SpriteFrame::createWithTexture(sheet.get(), Rect(10.0f * i, 0, 10, 10)));
        eng::Scene* scene = runScene(eng::Scene::create());
        sprite = eng::Sprite::createWithSpriteFrame(cell(3));
        scene->addChild(sprite);
    }

    SpriteFrame* cell(size_t i) const { return cells[i].get(); }
    // Index of the cell the sprite shows.
    int shown() const {
        for (size_t i = 0; i < cells.size(); ++i)
            if (sprite->getSpriteFrame() == cell(i)) return int(i);
        return -1;
    }

    eng::RefPtr<eng::Texture2D> sheet;
    std::vector<eng::RefPtr<SpriteFrame>> cells;  // held: the frame loop drains the pool
    eng::Sprite* sprite = nullptr;
};

TEST_F(SpriteAnimateTest, ShowsTheFirstFrameAtOnceEachForItsDelayAndKeepsTheLast) {
    sprite->runAction(Animate::create(Animation::createWithSpriteFrames({cell(0), cell(1), cell(2)}, 0.5f)));
    EXPECT_EQ(shown(), 3);  // not started in the frame it is run
    // Frames after the run: the animation starts in the first and has 0.5 s per frame.
    struct Step {
        int count, shown, actions;
    } steps[] = {{1, 0, 1}, {28, 0, 1}, {1, 1, 1}, {29, 1, 1}, {1, 2, 1}, {29, 2, 1}, {1, 2, 0}, {60, 2, 0}};
    int elapsed = 0;
    for (const auto& s : steps) {
        frames(s.count);
        elapsed += s.count;
        EXPECT_EQ(shown(), s.shown) << "after " << elapsed << " frames";
        EXPECT_EQ(sprite->getNumberOfRunningActions(), size_t(s.actions)) << "after " << elapsed << " frames";
    }
}

TEST_F(SpriteAnimateTest, LoopsStartAgainFromTheFirstFrame) {
    sprite->runAction(Animate::create(Animation::createWithSpriteFrames({cell(0), cell(1)}, 0.25f, 2)));
    frames(30);  // 0.5 s: the second loop begins
    EXPECT_EQ(shown(), 0);
    frames(15);
    EXPECT_EQ(shown(), 1);
    frames(15);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(SpriteAnimateTest, FramesMissingTheirPictureKeepTheirTimeAndShowNothing) {
    // A sheet that could not be loaded gives null frames.
    SpriteFrame* missing = SpriteFrame::create("gfx/none.png", Rect(0, 0, 10, 10));
    Animate* wait = Animate::create(Animation::createWithSpriteFrames({missing, missing}, 0.5f));
    EXPECT_FLOAT_EQ(wait->getDuration(), 1.0f);
    sprite->runAction(wait);
    frames(59);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), 3);

    EXPECT_FLOAT_EQ(Animate::create(Animation::createWithSpriteFrames({}, 0.5f))->getDuration(), 0.0f);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(SpriteAnimateTest, FlipXTurnsTheFlipOnAndOff) {
    for (bool flipped : {true, false}) {
        sprite->runAction(eng::FlipX::create(flipped));
        frames(1);
        EXPECT_EQ(sprite->isFlippedX(), flipped);
    }
}

}  // namespace
