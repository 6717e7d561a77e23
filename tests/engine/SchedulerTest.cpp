/*
 * Checks when node timers tick, what time they pass on, and when they stop. The tests schedule
 * callbacks on a node, step the engine at 60 frames a second and compare the frames on which ticks
 * came. Timers run only while their node is running, keep their phase from the moment they were
 * set, and vanish with cleanup. Callbacks here capture locals by reference, so a timer must be
 * gone or idle before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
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
    // The repeat count excludes the first tick, so 2 gives three ticks. A delay other than 0
    // replaces the first interval: with delay 0.5 and interval 1 the ticks fall on frames 30 and
    // 30 + 60 = 90.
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
        // The counter is raised before the frame runs, so a tick records the number of the frame
        // it happens in.
        for (frame = 1; frame <= c.frames; ++frame) frames(1);
        EXPECT_EQ(ticks, c.tickFrames);
        // Frees the key for the next case and drops the callback, which refers to this iteration's
        // variables.
        node->unschedule("t");
    }
}

struct SetFromCase {
    const char* name;
    // Calls set in the frame it returns (0: between frames, before the first one).
    std::function<int(eng::Node*, std::function<void()> set)> from;
};

// Countdowns and loaders count on it: ticks at multiples of the interval from the moment the
// timer was set, whatever set it, with no leftover time lost on the way.
TEST_F(SchedulerTest, TicksFallOnMultiplesOfTheIntervalFromWhereTheTimerWasSet) {
    const SetFromCase ways[] = {
        {"between frames", [](eng::Node*, std::function<void()> set) { return set(), 0; }},
        {"from an action callback",
         [](eng::Node* n, std::function<void()> set) {
             n->runAction(eng::CallFunc::create(set));
             return 1;
         }},
        {"from a timer",
         [](eng::Node* n, std::function<void()> set) {
             n->scheduleOnce([set](float) { set(); }, 0, "starter");
             return 1;
         }},
    };
    // At 0.075 s the multiples fall at 4.5, 9, 13.5 and 18 frames, and each tick comes on the
    // first frame at or after its multiple: 5, 9, 14, 18. Restarting the count at each tick would
    // lose half a frame and give 5, 10, 15.
    const TimerCase timers[] = {
        {"once after half a second", 0, 0, 0.5f, 40, {30}},
        {"every 0.075 s, four and a half frames", 0.075f, eng::Node::REPEAT_FOREVER, 0, 18, {5, 9, 14, 18}},
        {"every second after a quarter", 1.0f, 1, 0.25f, 80, {15, 75}},
    };
    for (const auto& way : ways) {
        for (const auto& c : timers) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            std::vector<int> ticks;
            int frame = 0;
            const int setIn = way.from(node, [&] {
                node->schedule([&](float) { ticks.push_back(frame); }, c.interval, c.repeat, c.delay, "t");
            });
            // When the timer is set inside a frame, that frame is numbered 0, so frame 1 is the
            // first full one after setting in all three ways and the same expected numbers hold.
            for (frame = 1 - setIn; frame <= c.frames; ++frame) frames(1);
            EXPECT_EQ(ticks, c.tickFrames);
            node->unschedule("t");
        }
    }
}

// The last reference to a node with timers of its own, held by a callback: the node goes
// while the finished timer is dropped, and unschedules its own timers on the way.
TEST_F(SchedulerTest, ATimerThatHoldsTheLastReferenceToANodeWithTimersIsDroppedSafely) {
    auto* loose = eng::Node::create();
    loose->schedule([](float) {}, 1.0f, "own");
    eng::RefPtr<eng::Node> held(loose);
    int ticks = 0;
    node->scheduleOnce([held, &ticks](float) { ++ticks; }, 0.1f, "once");
    // Gives up the test's own reference and leaves the copy captured by the callback.
    held = nullptr;
    frames(10);
    EXPECT_EQ(ticks, 1);
    // Zero means both timers are gone: the one that ticked, and the one on the loose node, which
    // never came due.
    EXPECT_EQ(eng::Director::getInstance()->getScheduler()->timerCount(), 0u);
}

TEST_F(SchedulerTest, PassesTheTimeSinceTheLastTick) {
    float seen = 0;
    // The value passed is the whole second between ticks, not the sixtieth of the last frame.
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
            // The callback goes on using its captures after unscheduling itself, so the scheduler
            // has to keep a running callback alive until it returns.
            node->schedule([&](float) { ticks += 100; }, 1.0f, "other");
        },
        0.1f, "t");
    // The first timer ticks at 0.1 s and the other one second later, at 1.1 s, so 1.2 s holds one
    // of each: 1 + 100. A second tick of the first would show as 102.
    advance(1.2f);
    EXPECT_EQ(ticks, 101);
}

TEST_F(SchedulerTest, TimersWaitWhileTheNodeIsNotRunning) {
    auto* loose = eng::Node::create();
    // The node has no parent while time passes, so it is held by hand; the release at the end of
    // the test balances this.
    loose->retain();
    int ticks = 0;
    loose->schedule([&](float) { ++ticks; }, 0.5f, "t");
    advance(2.0f);
    EXPECT_EQ(ticks, 0);
    scene->addChild(loose);
    // The two seconds spent off the scene do not count towards the interval: a tick needs half a
    // second of running.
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
    // Plain removal cleans up as well, unlike the removal with false used for a node that is to
    // come back.
    node->removeFromParent();
    frames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(eng::Director::getInstance()->getScheduler()->timerCount(), 0u);
}

}  // namespace
