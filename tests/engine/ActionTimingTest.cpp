// How long actions and their compositions last, counted in frames of 1/60 s, and where
// they are on the way.
#include <vector>

#include "tests/engine/ActionFixture.h"

namespace {

using namespace eng;
using test::ActionFactory;
using test::NodeReading;

class ActionTimingTest : public test::ActionFixture {};

// Starting an action moves nothing by itself. The first frame then brings a full step, 60 units
// over 60 frames, which is 1.
TEST_F(ActionTimingTest, FirstStepComesOnTheNextFrameAndUsesThatFramesTime) {
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    EXPECT_EQ(node->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
}

// An action and the frame count at which it must be over.
struct LengthCase {
    const char* name;
    ActionFactory make;
    int frames;  // the frame of the last step
};

TEST_F(ActionTimingTest, ActionsEndOnTheFrameTheirTimeRunsOut) {
    const LengthCase cases[] = {
        {"move by 1 s", [] { return MoveBy::create(1, Vec2(10, 0)); }, 60},
        {"delay 0.5 s", [] { return DelayTime::create(0.5f); }, 30},
        {"instant", [] { return Place::create(Vec2(1, 1)); }, 1},
        {"zero length interval", [] { return RotateBy::create(0, 90); }, 1},
        {"only instant steps",
         [] {
             return Sequence::create({Place::create(Vec2(1, 1)), CallFunc::create([] {}), FadeOut::create(0)});
         },
         1},
        {"sequence adds up",
         [] {
             // 15 frames of move and 15 of delay; the callback at the end adds none.
             return Sequence::create(
                 {MoveBy::create(0.25f, Vec2(1, 0)), DelayTime::create(0.25f), CallFunc::create([] {})});
         },
         30},
        {"press bounce with half-frame steps",
         [] {
             // 9 + 6 + 6 + 4.5 + 4.5 frames make 30. Rounding each step up to whole frames would
             // give 31, so the half frames have to carry over from step to step.
             return Sequence::create({ScaleTo::create(0.15f, 1.3f), ScaleTo::create(0.1f, 0.5f),
                                      ScaleTo::create(0.1f, 1.0f), ScaleTo::create(0.075f, 0.7f),
                                      ScaleTo::create(0.075f, 1.0f), CallFunc::create([] {})});
         },
         30},
        {"spawn lasts as long as its longest",
         [] {
             return Spawn::create({MoveBy::create(1, Vec2(1, 0)), RotateBy::create(0.5f, 10)});
         },
         60},
        {"repeat", [] { return Repeat::create(DelayTime::create(0.1f), 3); }, 18},
        {"repeat of a zero length round", [] { return Repeat::create(CallFunc::create([] {}), 5); }, 1},
        {"ease keeps the length", [] { return EaseBackOut::create(MoveBy::create(0.75f, Vec2(1, 0))); }, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->runAction(c.make());
        // Checked on both sides of the boundary: still running one frame before the end, over on
        // the frame itself. In the one-frame cases this runs no frames, so an instant action has
        // to count as running until its first step.
        frames(c.frames - 1);
        EXPECT_TRUE(running());
        frames(1);
        EXPECT_FALSE(running());
    }
}

// The true ends lie at 4.5, 9, 13.5 and 18 frames, and each is seen on the first whole frame at or
// after it. Dropping the leftover would give 5, 10, 15 and 20.
TEST_F(ActionTimingTest, RoundsOfARepeatCarryTheirLeftoverTime) {
    // A round of 0.075 s is four and a half frames: the rounds end on frames 5, 9, 14 and 18
    // only if every round starts where the one before really ended.
    for (bool forever : {false, true}) {
        SCOPED_TRACE(forever ? "repeat forever" : "repeat");
        std::vector<int> ends;
        int frame = 0;
        auto* round = Sequence::create({DelayTime::create(0.075f), CallFunc::create([&] { ends.push_back(frame); })});
        // The two branches have different pointer types, so one is cast to Action to give the
        // conditional a common type.
        node->runAction(forever ? static_cast<Action*>(RepeatForever::create(round)) : Repeat::create(round, 4));
        // Counts in the outer `frame`, not in a variable of its own, because the callback reads
        // that one to note when a round ended.
        for (frame = 1; frame <= 18; ++frame) frames(1);
        EXPECT_EQ(ends, (std::vector<int>{5, 9, 14, 18}));
        // The endless case does not finish by itself, and its callback refers to `ends` and
        // `frame`, which go out of scope here.
        node->stopAllActions();
    }
}

// A timeline of many equal steps. 0.05 has no exact binary form, so a running float sum would
// collect a little error with each step, and enough of it would move a boundary to a neighbouring
// frame.
struct LongTimelineCase {
    const char* name;
    int steps;     // of 0.05 s, three frames each
    bool forever;  // the steps are one round of a repeat forever
    int framesRun;
};

// Each step's end on its frame, however far into the timeline: the app's longest ones run
// for minutes, and the ship's cycle repeats for ever.
TEST_F(ActionTimingTest, LongTimelinesKeepEveryBoundaryOnItsFrame) {
    // 1200 steps of three frames are 3600 frames, or 60 s. The cycle has 600 steps, so one round
    // is 1800 frames and four rounds are 7200.
    const LongTimelineCase cases[] = {
        {"60 s sequence", 1200, false, 3600},
        {"180 s sequence", 3600, false, 10800},
        {"30 s cycle, four rounds", 600, true, 4 * 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> late;
        int frame = 0, reached = 0;
        std::vector<FiniteTimeAction*> steps;
        for (int i = 0; i < c.steps; ++i) {
            steps.push_back(DelayTime::create(0.05f));
            steps.push_back(CallFunc::create([&] {
                ++reached;
                // Step n must end on frame 3n: step 1200 on frame 3600. `reached` is not reset
                // between rounds, so in the cycle it runs on to 2400. Misses are gathered in a
                // list, so a drift that shifts thousands of steps gives one failure.
                if (frame != 3 * reached) late.push_back(reached);
            }));
        }
        Sequence* timeline = Sequence::create(steps);
        node->runAction(c.forever ? static_cast<Action*>(RepeatForever::create(timeline)) : timeline);
        for (frame = 1; frame <= c.framesRun; ++frame) frames(1);
        // Needed beside the check on `late`, which would also be empty if no step had run at all.
        EXPECT_EQ(reached, c.framesRun / 3);
        // The message is built just when the check fails, so `front()` is not called on an empty
        // list.
        EXPECT_TRUE(late.empty()) << late.size() << " steps off their frame, the first " << late.front();
        node->stopAllActions();
    }
}

// Composites wrapped around a timeline, however deep, leave it where it would be alone:
// each frame, through every round of a RepeatForever, to the bit.
TEST_F(ActionTimingTest, NestingLeavesATimelineWhereItWouldBeAlone) {
    // Builds a new timeline at each call, since the wrapped copy and the plain ones run side by
    // side and each needs its own state. A round lasts 0.3 + 0.2 + 0.5 + 0.1 = 1.1 s, which is 66
    // frames.
    auto timeline = [] {
        return Sequence::create({MoveBy::create(0.3f, Vec2(30, 5)), DelayTime::create(0.2f),
                                 Repeat::create(RotateBy::create(0.25f, 90), 2), ScaleTo::create(0.1f, 2)});
    };
    for (int depth : {1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(depth);
        // The fixture's node is reused for each depth and the relative steps leave it displaced,
        // while `alone` is new each time. Both must start from the same values for an exact
        // comparison.
        node->setPosition(Vec2(0, 0));
        node->setRotation(0);
        node->setScale(1);
        FiniteTimeAction* wrapped = timeline();
        // Alternates the two kinds of wrapper, starting with a Sequence of one step. Depth 3 gives
        // a Sequence around a Repeat around a Sequence around the timeline.
        for (int level = 0; level < depth; ++level)
            wrapped = level % 2 == 0 ? static_cast<FiniteTimeAction*>(Sequence::create({wrapped}))
                                     : Repeat::create(wrapped, 1);
        Node* alone = Node::create();
        scene->addChild(alone);
        // The reference carries the same wrapped action over the stop into the second run; the
        // plain node gets a new timeline for each run to compare with.
        RefPtr<Action> wrappedForever = RepeatForever::create(wrapped);
        // Stopped half way and run again, it starts over as a new one would.
        for (int run = 0; run < 2; ++run) {
            alone->runAction(RepeatForever::create(timeline()));
            node->runAction(wrappedForever.get());
            // 100 frames stop the first run 34 frames into the second round, in the middle of the
            // nested Repeat. The second run's 150 frames pass two whole rounds and go 18 frames
            // into a third.
            for (int frame = 1; frame <= 100 + 50 * run; ++frame) {
                frames(1);
                // Compared for equality with no tolerance. A mismatch ends the test at once, as
                // each later frame would probably differ too.
                ASSERT_EQ(node->getPosition(), alone->getPosition()) << "run " << run << ", frame " << frame;
                ASSERT_EQ(node->getRotation(), alone->getRotation()) << "run " << run << ", frame " << frame;
                ASSERT_EQ(node->getScaleX(), alone->getScaleX()) << "run " << run << ", frame " << frame;
            }
            node->stopAllActions();
            alone->stopAllActions();
        }
        alone->removeFromParent();
    }
}

// A value read part of the way through an action.
struct ProgressCase {
    const char* name;
    ActionFactory make;
    int frames;
    NodeReading read;
    float expected;
    // The fades allow 1. At frame 20 a fade in from 100 has reached 100 + 155/3 = 151.67, which is
    // checked against 152.
    float tolerance = 1e-3f;
};

// Every case starts from position (40, 20), rotation 10, scale 2 and opacity 100.
TEST_F(ActionTimingTest, ValuesOnTheWay) {
    // The expected values include the start. The jump to (100, 0) is half way down from 20 at
    // frame 30, so at 10, plus the arc's 40 gives 50. The third round of the repeat has had 10 of
    // its 15 frames: 40 + 20 + 6.6667. The endless turn has made two and a half rounds of 30: 10 +
    // 75 = 85.
    const ProgressCase cases[] = {
        {"move by, half way", [] { return MoveBy::create(1, Vec2(60, 0)); }, 30, test::positionX, 70},
        {"move to, half way", [] { return MoveTo::create(0.5f, Vec2(100, 0)); }, 15, test::positionX, 70},
        {"move to, y half way", [] { return MoveTo::create(0.5f, Vec2(100, 0)); }, 15, test::positionY, 10},
        {"jump by, top of the arc", [] { return JumpBy::create(1, Vec2(60, 0), 100, 1); }, 30, test::positionY, 120},
        {"jump by, top of the first of two", [] { return JumpBy::create(1, Vec2(0, 0), 100, 2); }, 15, test::positionY,
         120},
        {"jump by, down between two", [] { return JumpBy::create(1, Vec2(0, 0), 100, 2); }, 30, test::positionY, 20},
        {"jump to, top of the arc", [] { return JumpTo::create(1, Vec2(100, 0), 40, 1); }, 30, test::positionY, 50},
        {"scale to", [] { return ScaleTo::create(1, 4); }, 30, test::scaleX, 3},
        {"scale to, y of two scales", [] { return ScaleTo::create(1, 4, 6); }, 30, test::scaleY, 4},
        {"rotate by", [] { return RotateBy::create(1, 90); }, 30, test::rotation, 55},
        {"fade in from the current opacity", [] { return FadeIn::create(1); }, 20, test::opacity, 152, 1},
        {"fade out from the current opacity", [] { return FadeOut::create(1); }, 30, test::opacity, 50, 1},
        {"sequence, in its second step",
         [] {
             return Sequence::create({MoveBy::create(0.5f, Vec2(30, 0)), MoveBy::create(0.5f, Vec2(0, 30))});
         },
         45, test::positionY, 35},
        {"spawn, shorter action done",
         [] {
             // The move is over at frame 30 and must hold its 40 + 30 = 70 while the longer
             // rotation goes on to frame 60.
             return Spawn::create({MoveBy::create(0.5f, Vec2(30, 0)), RotateBy::create(1, 60)});
         },
         45, test::positionX, 70},
        {"spawn, longer action on its way",
         [] {
             return Spawn::create({MoveBy::create(0.5f, Vec2(30, 0)), RotateBy::create(1, 60)});
         },
         45, test::rotation, 55},
        {"repeat, third round", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(10, 0)), 4); }, 40,
         test::positionX, 40 + 26.6667f},
        {"repeat forever, half a round past two", [] { return RepeatForever::create(RotateBy::create(0.5f, 30)); }, 75,
         test::rotation, 85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Most cases are read before their action ends, so the previous one may still be running.
        // It has to stop before the reset, or it would go on changing the node beside the new
        // action.
        node->stopAllActions();
        node->setPosition(40, 20);
        node->setRotation(10);
        node->setScale(2);
        node->setOpacity(100);
        node->runAction(c.make());
        frames(c.frames);
        EXPECT_NEAR(c.read(*node), c.expected, c.tolerance);
    }
}

// The value an action must leave behind once it is over.
struct EndCase {
    const char* name;
    ActionFactory make;
    NodeReading read;
    float expected;
};

// Durations and values that are not whole frames or exact binary fractions.
TEST_F(ActionTimingTest, IntervalActionsEndOnTheirExactFinalValue) {
    // Relative cases expect the start plus the change, added in float as written here. The back
    // and bounce eases leave the straight path on the way but must still land on the plain end
    // value.
    const EndCase cases[] = {
        {"move to", [] { return MoveTo::create(0.7f, Vec2(0.3f, 0.1f)); }, test::positionX, 0.3f},
        {"move by", [] { return MoveBy::create(0.35f, Vec2(0.1f, 0.7f)); }, test::positionY, 0.2f + 0.7f},
        {"jump to", [] { return JumpTo::create(0.55f, Vec2(12.3f, 45.6f), 30, 3); }, test::positionY, 45.6f},
        {"jump by", [] { return JumpBy::create(0.45f, Vec2(1.1f, 2.2f), 30, 3); }, test::positionY, 0.2f + 2.2f},
        {"scale to", [] { return ScaleTo::create(0.45f, 0.7f); }, test::scaleX, 0.7f},
        {"rotate by", [] { return RotateBy::create(0.3f, 33.3f); }, test::rotation, 0.9f + 33.3f},
        {"rotate to", [] { return RotateTo::create(0.3f, 33.3f); }, test::rotation, 33.3f},
        {"fade out", [] { return FadeOut::create(0.35f); }, test::opacity, 0},
        {"back out over scale", [] { return EaseBackOut::create(ScaleTo::create(0.5f, 1.0f)); }, test::scaleX, 1.0f},
        {"back in over move to", [] { return EaseBackIn::create(MoveTo::create(0.45f, Vec2(0.3f, 0))); },
         test::positionX, 0.3f},
        {"bounce out over move by", [] { return EaseBounceOut::create(MoveBy::create(0.75f, Vec2(0, -1024))); },
         test::positionY, 0.2f - 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition(0.1f, 0.2f);
        node->setRotation(0.9f);
        node->setScale(1.9f);
        node->setOpacity(201);
        node->runAction(c.make());
        // The longest action here takes 0.75 s, or 45 frames, so all of them are over by now.
        frames(60);
        // Equality, not nearness: the last step has to land on the final value itself, with no
        // residue from the partial steps before it.
        EXPECT_EQ(c.read(*node), c.expected);
    }
}

}  // namespace
