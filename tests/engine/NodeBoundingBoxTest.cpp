/*
 * Checks the axis-aligned box a node reports for itself once its anchor, scale and rotation are
 * applied. A table of cases drives one parameterised test, which builds a 100 x 50 sprite at a
 * fixed place, applies the row's transform and compares the box's four numbers. A separate test
 * puts the sprite under a scaled and moved parent to pin down which coordinate space the box is
 * in.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

using eng::Rect;
using eng::Vec2;

namespace {

struct BoxCase {
    const char* name;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    // The origin is the box's lower left corner. With a centred anchor and no scaling it is (200 -
    // 50, 100 - 25) = (150, 75).
    Rect expected;  // of a 100 x 50 sprite at (200, 100)
};

class NodeBoundingBoxTest : public test::EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(NodeBoundingBoxTest, IsTheContentRectangleUnderTheNodesTransform) {
    const BoxCase& c = GetParam();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(eng::Texture2D::createBlank(100, 50));
    sprite->setPosition(200, 100);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.rotation);
    Rect box = sprite->getBoundingBox();
    // Compared number by number with a tolerance, since the rotated rows go through sines and
    // cosines and do not come out exact.
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
}

// The name field becomes part of the test's name, so a new row needs a unique one made of letters,
// digits or underscores, as GoogleTest requires. A quarter turn swaps the sides to 50 x 100, so
// about the centre the origin is (200 - 25, 100 - 50) = (175, 50).
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeBoundingBoxTest,
    ::testing::Values(BoxCase{"DefaultCentre", {0.5f, 0.5f}, 1, 1, 0, {150, 75, 100, 50}},
                      BoxCase{"LowerLeft", {0, 0}, 1, 1, 0, {200, 100, 100, 50}},
                      BoxCase{"UpperRight", {1, 1}, 1, 1, 0, {100, 50, 100, 50}},
                      BoxCase{"ScaledAboutTheCentre", {0.5f, 0.5f}, 2, 2, 0, {100, 50, 200, 100}},
                      BoxCase{"ScaledAboutTheLowerLeft", {0, 0}, 0.5f, 2, 0, {200, 100, 50, 100}},
                      BoxCase{"MirroredStillPositive", {0.5f, 0.5f}, -1, 1, 0, {150, 75, 100, 50}},
                      BoxCase{"QuarterTurnAboutTheCentre", {0.5f, 0.5f}, 1, 1, 90, {175, 50, 50, 100}},
                      // Clockwise about the lower left: the picture swings below the anchor.
                      BoxCase{"QuarterTurnAboutTheLowerLeft", {0, 0}, 1, 1, 90, {200, 0, 50, 100}},
                      // (100 + 50) * cos 45 on each side.
                      BoxCase{"EighthTurn", {0.5f, 0.5f}, 1, 1, 45, {146.967f, 46.967f, 106.066f, 106.066f}}),
    test::NamedBy<&BoxCase::name>());

class NodeBoundingBoxSpaceTest : public test::EngineTest {};

TEST_F(NodeBoundingBoxSpaceTest, IsInTheParentsSpaceNotTheWorlds) {
    eng::Node* parent = eng::Node::create();
    parent->setScale(3);
    parent->setPosition(500, 500);
    eng::Sprite* sprite = eng::Sprite::createWithTexture(eng::Texture2D::createBlank(100, 50));
    sprite->setPosition(200, 100);
    parent->addChild(sprite);
    // In world space the box would start at 500 + 3 * 150 = 950 and be 300 wide; the parent's
    // scale and position must not enter. The anchor is left at its default, the centre.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(150, 75, 100, 50));
}

}  // namespace
