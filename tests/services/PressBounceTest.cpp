// The press bounce: where the button's scale stands along the way, and when it acts.
#include "services/screen/PressBounce.h"

#include "engine/nodes/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

class PressBounceTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Scene* scene = runScene(eng::Scene::create());
        button = eng::Node::create();
        scene->addChild(button);
    }
    eng::Node* button = nullptr;
};

TEST_F(PressBounceTest, SwellsSqueezesAndSettlesThenActsAfterHalfASecond) {
    int acted = 0;
    button->runAction(PressBounce::create([&] { ++acted; }));
    // The end of each step, in frames: 0.15, 0.25, 0.35, 0.425 and 0.5 s.
    const struct {
        int frame;
        float scale;
    } marks[] = {{9, 1.3f}, {15, 0.5f}, {21, 1.0f}, {30, 1.0f}};
    int at = 0;
    for (const auto& mark : marks) {
        frames(mark.frame - at);
        at = mark.frame;
        EXPECT_NEAR(button->getScale(), mark.scale, 1e-4) << "frame " << mark.frame;
    }
    EXPECT_EQ(acted, 1);
    EXPECT_FLOAT_EQ(PressBounce::kDuration, 0.5f);
}

TEST_F(PressBounceTest, ActsNotBeforeTheBounceEnds) {
    int acted = 0;
    button->runAction(PressBounce::create([&] { ++acted; }));
    frames(29);
    EXPECT_EQ(acted, 0);
    EXPECT_LT(button->getScale(), 1.0f);  // still on the way back from 0.7
    frames(1);
    EXPECT_EQ(acted, 1);
}

TEST_F(PressBounceTest, WithoutACallbackIsTheBounceAlone) {
    auto* bounce = PressBounce::create({});
    EXPECT_FLOAT_EQ(bounce->getDuration(), PressBounce::kDuration);
    button->runAction(bounce);
    frames(30);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

}  // namespace
