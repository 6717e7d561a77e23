/*
 * Prepares the harness for the last pages and compares nodes and sounds with what a test expects
 * of them. Poses taken with posesOfChildren can be handed to expectAtRest once the animations are
 * over; it matches children to poses by index and checks each through expectPose. The order of the
 * children must therefore stay the same between the two calls. expectSounds compares a recording
 * in the same way, by position in the list.
 */
#include "tests/story/LastPagesTest.h"

#include <cmath>

#include "engine/nodes/Node.h"
#include "services/screen/Destinations.h"
#include "tests/support/app/StandInScreens.h"

namespace test {

void LastPagesTest::SetUp() {
    StoryPageTest::SetUp();
    Destinations::row(Destination::Page7) = &standins::storyPage;
    for (const placeholders::AssetSet* set :
         {&placeholders::kStoryFrame, &placeholders::kPage8, &placeholders::kPage9, &placeholders::kEnding})
        addPlaceholders(*set);
}

LastPagesTest::Pose LastPagesTest::poseOf(const eng::Node* node) {
    return {node->getPosition(), node->getRotation(), node->getScaleX(), node->getScaleY(), node->getOpacity()};
}

// Position, rotation and scale come out of float steps and get a small tolerance, while opacity is
// a whole number and must match exactly. The rotation's difference is taken to the nearest whole
// turn: 725 against 5 degrees gives 0, and 359 against 0 gives -1.
void LastPagesTest::expectPose(const eng::Node* node, const Pose& pose) {
    const Pose now = poseOf(node);
    EXPECT_TRUE(now.position.equals(pose.position, 1e-3f)) << "(" << now.position.x << ", " << now.position.y << ")";
    // Whole turns bring a part back as it was.
    EXPECT_NEAR(std::remainder(now.rotation - pose.rotation, 360.0f), 0, 1e-3f) << now.rotation;
    EXPECT_NEAR(now.scaleX, pose.scaleX, 1e-4f);
    EXPECT_NEAR(now.scaleY, pose.scaleY, 1e-4f);
    EXPECT_EQ(now.opacity, pose.opacity);
}

std::vector<LastPagesTest::Pose> LastPagesTest::posesOfChildren(const eng::Node* parent) {
    std::vector<Pose> all;
    for (const eng::Node* child : parent->getChildren()) all.push_back(poseOf(child));
    return all;
}

void LastPagesTest::expectAtRest(const eng::Node* parent, const std::vector<Pose>& before,
                                 const std::function<void(const eng::Node*, Pose&)>& change) {
    const auto& children = parent->getChildren();
    // Stops here on a mismatch, since the loop reads `before` by the children's index and could
    // run past its end.
    ASSERT_EQ(children.size(), before.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "child " << i);
        EXPECT_EQ(children[i]->getNumberOfRunningActions(), 0u);
        // A copy, so that `change` alters only what is expected of this child and the caller's
        // poses can be used again.
        Pose expected = before[i];
        if (change) change(children[i], expected);
        expectPose(children[i], expected);
    }
}

void LastPagesTest::expectSounds(const std::vector<TimedSound>& heard, const std::vector<TimedSound>& expected) {
    // Without equal lengths the loop could read past the end of `expected`.
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].name, expected[i].name) << "sound " << i;
        EXPECT_NEAR(heard[i].at, expected[i].at, 2 * kFrame) << heard[i].name;
    }
}

}  // namespace test
