// The press bounce: where the button's scale stands along the way, and when it acts.
#include "services/screen/PressBounce.h"

#include <cmath>
#include <vector>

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
    EXPECT_FLOAT_EQ(bounces::kPress.duration(), 0.5f);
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
    EXPECT_FLOAT_EQ(bounce->getDuration(), bounces::kPress.duration());
    button->runAction(bounce);
    frames(30);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

// Every shape reaches each of its scales at the end of its step, and acts once at its end.
TEST_F(PressBounceTest, EveryShapeReachesItsScalesOnTimeThenActs) {
    const struct {
        const char* name;
        const BounceShape& shape;
        std::vector<float> scales;
        float seconds;
    } cases[] = {
        {"press", bounces::kPress, {1.3f, 0.5f, 1.0f, 0.7f, 1.0f}, 0.5f},
        {"game press", bounces::kGamePress, {1.45f, 0.65f, 1.15f, 0.85f, 1.0f}, 0.5f},
        {"gate press", bounces::kGatePress, {1.1f, 0.9f, 1.1f, 1.0f}, 0.4f},
        {"gate undo", bounces::kGateUndo, {0.9f, 0.7f, 0.9f, 0.8f}, 0.4f},
        {"wobble", bounces::kWobble, {0.55f, 0.6f, 0.55f, 0.6f, 0.55f}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->setScale(1);
        int acted = 0;
        button->runAction(PressBounce::create([&] { ++acted; }, c.shape));
        ASSERT_EQ(c.shape.steps.size(), c.scales.size());
        EXPECT_FLOAT_EQ(c.shape.duration(), c.seconds);
        // Checked at the ends of the steps that fall on a frame.
        int at = 0;
        float elapsed = 0;
        for (size_t i = 0; i < c.scales.size(); ++i) {
            elapsed += c.shape.steps[i].seconds;
            const float frame = elapsed * 60;
            if (std::abs(frame - std::round(frame)) > 1e-3f) continue;
            frames(static_cast<int>(std::round(frame)) - at);
            at = static_cast<int>(std::round(frame));
            EXPECT_NEAR(button->getScale(), c.scales[i], 1e-4) << "step " << i;
        }
        EXPECT_EQ(acted, 1);
    }
}

}  // namespace
