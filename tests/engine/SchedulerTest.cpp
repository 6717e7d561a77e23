#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Node.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace {

class SchedulerTest : public test::StageTest {};

struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> tickFrames;  // frame numbers (1-based after scheduling) of each tick
};

TEST_F(SchedulerTest, TicksComeOneIntervalAfterSchedulingThenEachInterval) {
    const TimerCase cases[] = {
        {"every second", 1.0f, eng::Node::REPEAT_FOREVER, 0, 185, {60, 120, 180}},
        {"twice more", 0.5f, 2, 0, 200, {30, 60, 90}},
        {"once after delay", 0, 0, 0.25f, 100, {15}},
        {"delay then interval", 1.0f, 1, 0.5f, 200, {30, 90}},
        {"every frame", 0, eng::Node::REPEAT_FOREVER, 0, 3, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> ticks;
        int frame = 0;
        node->schedule([&](float) { ticks.push_back(frame); }, c.interval, c.repeat, c.delay, "t");
        for (frame = 1; frame <= c.frames; ++frame) frames(1);
        EXPECT_EQ(ticks, c.tickFrames);
        node->unschedule("t");
    }
}

TEST_F(SchedulerTest, PassesTheTimeSinceTheLastTick) {
    float seen = 0;
    node->schedule([&](float dt) { seen = dt; }, 1.0f, "t");
    advance(1.0f);
    EXPECT_NEAR(seen, 1.0f, 1e-3f);
}

TEST_F(SchedulerTest, UnschedulingFromInsideTheCallbackStopsIt) {
    int ticks = 0;
    node->schedule(
        [&](float) {
            ++ticks;
            node->unschedule("t");
            node->schedule([&](float) { ticks += 100; }, 1.0f, "other");
        },
        0.1f, "t");
    advance(1.2f);
    EXPECT_EQ(ticks, 101);
}

TEST_F(SchedulerTest, TimersWaitWhileTheNodeIsNotRunning) {
    auto* loose = eng::Node::create();
    loose->retain();
    int ticks = 0;
    loose->schedule([&](float) { ++ticks; }, 0.5f, "t");
    advance(2.0f);
    EXPECT_EQ(ticks, 0);
    scene->addChild(loose);
    advance(0.5f);
    EXPECT_EQ(ticks, 1);
    loose->removeFromParentAndCleanup(false);
    advance(1.0f);
    EXPECT_EQ(ticks, 1);
    loose->release();
}

TEST_F(SchedulerTest, CleanupRemovesTimersAndUpdates) {
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "t");
    node->removeFromParent();
    frames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(eng::Director::getInstance()->getScheduler()->timerCount(), 0u);
}

}  // namespace
