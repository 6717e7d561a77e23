// Eases reshape the pace of the action they wrap, keeping its length and its end.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/engine/ActionFixture.h"

namespace {

using namespace eng;

// A length of 1 second spans 60 of the fixture's frames, so a frame count here converts directly
// into a share of the action.
class EaseTest : public test::ActionFixture {};

struct EaseCase {
    const char* name;
    // A callable rather than a factory pointer, so that eases taking a rate and eases taking none
    // fit in one table.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float atQuarter;  // share of the way done at t = 0.25, 0.5, 0.8 and 0.95
    float atHalf;
    float atFourFifths;  // late in the curve: the bounce's third arc, the back ease's return
    float atNineteenTwentieths;
};

TEST_F(EaseTest, ShareOfTheWayDoneAndTheEnd) {
    // Rate r gives t to the power 1/r: at t = 0.25, rate 2 yields 0.5 and rate 0.5 yields 0.0625.
    // The back eases leave the range 0 to 1, hence shares such as 1.0877 and -0.0877.
    const EaseCase cases[] = {
        {"ease out, rate 2: square root", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.5f, 0.70711f,
         0.89443f, 0.97468f},
        {"ease out, rate 0.5: square", [](ActionInterval* a) { return EaseOut::create(a, 0.5f); }, 0.0625f, 0.25f,
         0.64f, 0.9025f},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.38268f, 0.70711f, 0.95106f, 0.99692f},
        {"bounce out: first arc, between bounces, third and fourth bounce",
         [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.47266f, 0.76563f, 0.94f, 0.98453f},
        {"back out overshoots and comes back", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.81741f,
         1.08770f, 1.04645f, 1.00392f},
        {"back in pulls back, then goes", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.06413f, -0.08770f,
         0.29420f, 0.78059f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // MoveBy is relative and the previous row left the node at x = 100, so each row has to
        // start again from 0.
        node->setPosition(0, node->getPositionY());
        node->runAction(c.wrap(MoveBy::create(1, Vec2(100, 0))));
        frames(15);
        EXPECT_NEAR(node->getPositionX(), 100 * c.atQuarter, 0.01);
        frames(15);
        EXPECT_NEAR(node->getPositionX(), 100 * c.atHalf, 0.01);
        // 15 + 15 + 18 = 48 frames, which is t = 0.8; nine more make 57, or t = 0.95.
        frames(18);
        EXPECT_NEAR(node->getPositionX(), 100 * c.atFourFifths, 0.01);
        frames(9);
        EXPECT_NEAR(node->getPositionX(), 100 * c.atNineteenTwentieths, 0.01);
        // Frame 59 must still be running and frame 60 must finish, so an ease neither shortens nor
        // stretches the action it wraps.
        frames(2);
        EXPECT_TRUE(running());
        frames(1);
        EXPECT_FALSE(running());
        // Exact, unlike the samples above: the last step has to land on the end itself, without
        // rounding left over from the curve.
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(EaseTest, BounceOutNeverPassesTheEnd) {
    node->setPositionY(1501);
    node->runAction(EaseBounceOut::create(MoveBy::create(0.75f, Vec2(0, -1024))));
    float lowest = 1501;
    // 0.75 s is 45 frames, and the lowest point is tracked on each of them because an overshoot
    // midway would not show in the final position.
    for (int i = 0; i < 45; ++i) {
        frames(1);
        lowest = std::min(lowest, node->getPositionY());
    }
    // The end is 1501 - 1024 = 477; the small slack allows for float rounding along the way.
    EXPECT_GE(lowest, 477 - 1e-3);
    EXPECT_EQ(node->getPositionY(), 477);
}

TEST_F(EaseTest, AnEaseOfNothingIsNothing) {
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseOut::create(nullptr, 2), nullptr);
}

}  // namespace
