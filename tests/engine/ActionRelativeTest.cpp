// Relative actions add their own change to whatever else moves the node; RotateTo
// takes the short way round.
#include "tests/engine/ActionFixture.h"

namespace {

using namespace eng;
using test::ActionFactory;
using test::NodeReading;

class ActionRelativeTest : public test::ActionFixture {};

struct StackCase {
    const char* name;
    ActionFactory there;
    ActionFactory back;
    NodeReading read;
    float whileBoth;  // frame 40: 40 frames of `there`, 20 of `back`
};

TEST_F(ActionRelativeTest, OverlappingRelativeActionsAddUpAndReturnToTheStart) {
    const StackCase cases[] = {
        {"move by", [] { return MoveBy::create(1, Vec2(60, 0)); }, [] { return MoveBy::create(1, Vec2(-60, 0)); },
         test::positionX, 100 + 40 - 20},
        {"rotate by", [] { return RotateBy::create(1, 30); }, [] { return RotateBy::create(1, -30); }, test::rotation,
         10 + 20 - 10},
        // Two hops of one arc: at frame 40 the first is at 2/3 (8/9 of its height), the second at 1/3.
        {"jump by", [] { return JumpBy::create(1, Vec2(0, 0), 90, 1); },
         [] { return JumpBy::create(1, Vec2(0, 0), 90, 1); }, test::positionY, 50 + 80 + 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition(100, 50);
        node->setRotation(10);
        const float start = c.read(*node);
        node->runAction(c.there());
        frames(20);
        node->runAction(c.back());
        frames(20);
        EXPECT_NEAR(c.read(*node), c.whileBoth, 1e-3);
        frames(40);
        EXPECT_FALSE(running());
        EXPECT_NEAR(c.read(*node), start, 1e-3);
    }
}

TEST_F(ActionRelativeTest, AMoveByCarriesOnFromWhereAnotherActionPutTheNode) {
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(Sequence::create({DelayTime::create(0.5f), Place::create(Vec2(200, 100))}));
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 230, 1e-3);
    EXPECT_EQ(node->getPositionY(), 100);
}

TEST_F(ActionRelativeTest, TimedAndInstantTurnsAndMovesAddUpExactly) {
    // A fall with a spin of 400, then a turn of -40 at once and a place back: a whole turn, home again.
    node->setPosition(630, 674);
    node->runAction(Sequence::create({Spawn::create({RotateBy::create(1.5f, 400), MoveBy::create(1.5f, Vec2(0, -220))}),
                                      FadeOut::create(0.4f), RotateBy::create(0, -40), Place::create(Vec2(630, 674)),
                                      FadeIn::create(0.4f)}));
    advance(2.3f);
    EXPECT_FALSE(running());
    EXPECT_EQ(node->getRotation(), 360);
    EXPECT_EQ(node->getPosition(), Vec2(630, 674));
    EXPECT_EQ(node->getOpacity(), 255);
}

struct TurnCase {
    float from;
    float to;
    float end;
};

TEST_F(ActionRelativeTest, RotateToTurnsTheShortWay) {
    const TurnCase cases[] = {
        {0, 90, 90},   {0, 270, -90}, {-50, 0, 0},     {350, 10, 370}, {10, 350, -10},
        {730, 0, 720}, {0, 180, 180}, {0, -540, -180}, {90, 90, 90},   {-200, 170, -190},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        node->setRotation(c.from);
        node->runAction(RotateTo::create(0.5f, c.to));
        frames(15);
        EXPECT_NEAR(node->getRotation(), (c.from + c.end) / 2, 1e-3);
        frames(15);
        EXPECT_FLOAT_EQ(node->getRotation(), c.end);
    }
}

}  // namespace
