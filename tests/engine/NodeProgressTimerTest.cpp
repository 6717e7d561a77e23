/*
 * Checks a bar-shaped progress timer over a blank 200 x 40 sprite. A helper builds the bar, and
 * the tests then set its percentage directly or let an action drive it, reading back the visible
 * rectangle or the percentage. The action needs the timer to be in a running scene, so that test
 * starts one first.
 */
#include <gtest/gtest.h>

#include "engine/actions/ProgressTo.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using eng::ProgressTimer;
using eng::Rect;
using eng::Vec2;

namespace {

ProgressTimer* bar(Vec2 midpoint, Vec2 rate) {
    auto* timer = ProgressTimer::create(eng::Sprite::createWithTexture(eng::Texture2D::createBlank(200, 40)));
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(midpoint);
    timer->setBarChangeRate(rate);
    return timer;
}

class NodeProgressTimerTest : public test::EngineTest {};

TEST_F(NodeProgressTimerTest, ABarShowsThePartItsMidpointAndRateGive) {
    // The rate says how much each axis shrinks with the percentage, and the midpoint shares out
    // what is hidden. From the right at 25, the width is 50 and x is 1 * (200 - 50) = 150; an axis
    // with rate 0 stays at full size.
    struct Case {
        const char* name;
        Vec2 midpoint, rate;
        float percentage;
        Rect shown;  // of 200 x 40
    } cases[] = {
        {"empty from the left", {0, 0}, {1, 0}, 0, {0, 0, 0, 40}},
        {"half from the left", {0, 0}, {1, 0}, 50, {0, 0, 100, 40}},
        {"full from the left", {0, 0}, {1, 0}, 100, {0, 0, 200, 40}},
        {"from the right", {1, 0}, {1, 0}, 25, {150, 0, 50, 40}},
        {"from the middle out", {0.5f, 0.5f}, {1, 0}, 50, {50, 0, 100, 40}},
        {"upward", {0, 0}, {0, 1}, 50, {0, 0, 200, 20}},
        {"both ways", {0, 0}, {1, 1}, 50, {0, 0, 100, 20}},
    };
    for (const auto& c : cases) {
        ProgressTimer* timer = bar(c.midpoint, c.rate);
        timer->setPercentage(c.percentage);
        EXPECT_EQ(timer->getVisibleRect(), c.shown) << c.name;
        // The content size must not follow the percentage, or layout around the bar would shift as
        // it fills.
        EXPECT_EQ(timer->getContentSize(), eng::Size(200, 40)) << c.name;
    }
}

TEST_F(NodeProgressTimerTest, PercentageStaysWithinZeroAndHundred) {
    ProgressTimer* timer = bar({0, 0}, {1, 0});
    timer->setPercentage(130);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-5);
    EXPECT_EQ(timer->getPercentage(), 0);
}

TEST_F(NodeProgressTimerTest, ProgressToMovesFromWhereTheBarStands) {
    eng::Scene* scene = runScene(eng::Scene::create());
    ProgressTimer* timer = bar({0, 0}, {1, 0});
    scene->addChild(timer);
    timer->runAction(eng::ProgressTo::create(1.28f, 100));
    frames(60);
    // Sixty frames make one second of the 1.28, so the bar stands at 78.125.
    EXPECT_NEAR(timer->getPercentage(), 100 / 1.28f, 0.01f);
    advance(0.28f);
    EXPECT_EQ(timer->getPercentage(), 100);

    // The second action has to start from 40, not from 0 or 100: halfway from 40 to 20 is 30.
    timer->setPercentage(40);
    timer->runAction(eng::ProgressTo::create(1, 20));
    frames(30);
    EXPECT_NEAR(timer->getPercentage(), 30, 0.01f);
}

}  // namespace
