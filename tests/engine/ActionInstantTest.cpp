// Instant steps: what each does, that a run of them completes within one frame, in
// order, and that a node can take itself off the screen.
#include <string>
#include <vector>

#include "tests/engine/ActionFixture.h"

namespace {

using namespace eng;
using test::ActionFactory;

class ActionInstantTest : public test::ActionFixture {};

// The one-second delay is the first step that takes time, so everything before it has to finish in
// frame 1 and "late" must stay out of the list.
TEST_F(ActionInstantTest, InstantAndZeroLengthStepsAllRunInOneFrameInOrder) {
    std::vector<std::string> seen;
    auto note = [&](const char* what) { return CallFunc::create([&seen, what] { seen.push_back(what); }); };
    node->setRotation(400);
    node->runAction(Sequence::create({note("first"), Place::create(Vec2(630, 674)), FadeOut::create(0),
                                      RotateBy::create(0, -40), note("second"), DelayTime::create(0), FadeIn::create(0),
                                      note("third"), DelayTime::create(1), note("late")}));
    // Starting an action runs none of it, not even its instant steps.
    EXPECT_TRUE(seen.empty());
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(node->getPosition(), Vec2(630, 674));
    // 400 - 40 = 360: the angle is kept as a whole turn and not brought back to 0.
    EXPECT_EQ(node->getRotation(), 360);
    EXPECT_EQ(node->getOpacity(), 255);
}

// Counts its own destruction, to see when the engine lets go of a removed node.
struct Tracked : Node {
    explicit Tracked(bool& gone) : _gone(gone) {}
    ~Tracked() override { _gone = true; }
    // Refers to a local of the test, which has to outlive the node because the destructor writes
    // to it.
    bool& _gone;
};

TEST_F(ActionInstantTest, RemoveSelfTakesTheNodeOffAndEndsItsActions) {
    bool gone = false;
    bool later = false;
    auto* marker = make<Tracked>(gone);
    scene->addChild(marker);
    marker->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    marker->runAction(Sequence::create(
        {MoveBy::create(0.25f, Vec2(0, 100)), RemoveSelf::create(), CallFunc::create([&] { later = true; })}));
    frames(14);
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_TRUE(gone);  // let go of by the end of the frame that removed it
    frames(5);
    EXPECT_FALSE(later);
}

// The rest of the frame's step still runs; from the next frame on the actions wait.
TEST_F(ActionInstantTest, RemoveSelfWithoutCleanupKeepsTheActionsWaiting) {
    // The scene gives up its reference when the node is removed; this one keeps the node for
    // adding it back.
    RefPtr<Node> kept(node);
    node->runAction(Sequence::create({RemoveSelf::create(false), MoveBy::create(0.5f, Vec2(30, 0))}));
    frames(1);
    ASSERT_EQ(node->getParent(), nullptr);
    frames(30);
    // The move covers 30 points in 30 frames. It got 1 point in the frame of the removal and none
    // in the 30 frames off the scene.
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
    scene->addChild(node);
    // The 29 frames still owed: 1 + 29 = 30 points.
    frames(29);
    EXPECT_FALSE(running());
    EXPECT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionInstantTest, BlinkHidesAndShowsThenGivesBackTheVisibilityItHad) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "shown at start" : "hidden at start");
        node->setVisible(visible);
        node->runAction(Blink::create(1, 2));  // two blinks of half a second: hidden, then shown
        std::vector<bool> seen;
        int at = 0;
        // Visibility changes at frames 15, 30 and 45. Each sample lies inside one of the four
        // quarters, clear of those changes.
        for (int frame : {10, 20, 40, 50}) {
            // Takes a number of frames to run, not a frame to reach, hence the difference from the
            // last sample.
            frames(frame - at);
            at = frame;
            seen.push_back(node->isVisible());
        }
        EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
        frames(60 - at);
        EXPECT_FALSE(running());
        // For the node hidden at the start this differs from the last sample: it is shown at frame
        // 50 and hidden again at the end.
        EXPECT_EQ(node->isVisible(), visible);
    }
}

}  // namespace
