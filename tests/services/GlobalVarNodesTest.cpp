/*
 * Checks the GlobalVar helpers that work on nodes: moving an anchor, adding a child relative to
 * its parent, scaling a bounding box and stopping a layer. Each test builds small nodes with round
 * sizes, calls one helper and compares the resulting geometry or running state with values worked
 * out by hand. Null arguments are covered too, and must leave things as they were or give an empty
 * result. Only the cleanup test needs a running scene; the others work on nodes outside one.
 */
#include <gtest/gtest.h>

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Layer.h"
#include "engine/scene/Scene.h"
#include "services/GlobalVar.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Node;
using eng::Rect;
using eng::Size;
using eng::Vec2;

class GlobalVarNodes : public test::EngineTest {};

// The node comes back without a parent, which the addChildFromParent tests rely on, since a node
// that already has one is left alone.
Node* makeNode(const Size& size, const Vec2& position, const Vec2& anchor = {0.5f, 0.5f}) {
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

// Allows a thousandth per axis, because anchor and scale products in floats need not come out
// exact.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The expected position is the old one plus (to - from) * size * scale on each axis. For {0.5,
// 0.5} to {0, 1} at scale 2 x 0.5: x = 200 - 0.5 * 100 * 2 = 100 and y = 100 + 0.5 * 50 * 0.5 =
// 112.5.
struct AnchorCase {
    Vec2 from, to;
    float scaleX, scaleY;
    Vec2 position;  // where the node at (200, 100) ends up
};

class SetAnchor : public GlobalVarNodes, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(SetAnchor, KeepsTheNodeInPlace) {
    const AnchorCase& c = GetParam();
    Node* node = makeNode({100, 50}, {200, 100}, c.from);
    node->setScale(c.scaleX, c.scaleY);
    // Taken after scaling but before the anchor moves, so any difference later comes from
    // setAnchor alone.
    const Rect before = node->getBoundingBox();

    GlobalVar::setAnchor(node, c.to);

    EXPECT_EQ(node->getAnchorPoint(), c.to);
    expectNear(node->getPosition(), c.position);
    const Rect after = node->getBoundingBox();
    expectNear(after.origin, before.origin);
    expectNear(Vec2(after.size.width, after.size.height), Vec2(before.size.width, before.size.height));
}

INSTANTIATE_TEST_SUITE_P(Table, SetAnchor,
                         ::testing::Values(AnchorCase{{0.5f, 0.5f}, {0, 0}, 1, 1, {150, 75}},
                                           AnchorCase{{0.5f, 0.5f}, {1, 1}, 1, 1, {250, 125}},
                                           AnchorCase{{0, 0}, {0.5f, 0.5f}, 2, 2, {300, 150}},
                                           AnchorCase{{0.5f, 0.5f}, {0, 1}, 2, 0.5f, {100, 112.5f}},
                                           AnchorCase{{0.25f, 0.75f}, {0.25f, 0.75f}, 3, 3, {200, 100}},
                                           // Mirrored nodes move the other way and still stay in place.
                                           AnchorCase{{0.5f, 0.5f}, {0, 0}, -1, 1, {250, 75}}),
                         [](const auto& param) {
                             const AnchorCase& c = param.param;
                             return test::caseName("from ", c.from.x, "x", c.from.y, " to ", c.to.x, "x", c.to.y,
                                                   " scale ", c.scaleX, "x", c.scaleY);
                         });

TEST_F(GlobalVarNodes, SetAnchorIgnoresNull) {
    // Emptied first, so that a line found afterwards can only come from the null call.
    eng::Log::clear();
    GlobalVar::setAnchor(nullptr, {0, 0});
    EXPECT_TRUE(eng::Log::lines().empty());
}

// The position is in the parent's own space: half of 400 x 300 is (200, 150), and the parent's
// place at (700, 500) plays no part.
TEST_F(GlobalVarNodes, AddChildFromCentre) {
    Node* parent = makeNode({400, 300}, {700, 500});
    Node* node = makeNode({10, 10}, {0, 0});
    GlobalVar::addChildFromParent(node, parent, true);
    EXPECT_EQ(node->getParent(), parent);
    EXPECT_EQ(node->getPosition(), Vec2(200, 150));
}

// The parent is anchored at its centre, so its bottom left corner lies at (500 - 200, 400 - 150) =
// (300, 250). The node at (520, 410) thus becomes (220, 160) inside it.
TEST_F(GlobalVarNodes, AddChildKeepingItsPlaceOnScreen) {
    Node* root = Node::create();
    Node* parent = makeNode({400, 300}, {500, 400});
    root->addChild(parent);
    Node* node = makeNode({10, 10}, {520, 410});
    GlobalVar::addChildFromParent(node, parent, false);
    EXPECT_EQ(node->getPosition(), Vec2(220, 160));
    expectNear(parent->convertToWorldSpace(node->getPosition()), Vec2(520, 410));
}

// The node's old position serves as an offset from the parent's centre: (200 + 5, 150 - 5) = (205,
// 145). An int as third argument is the z-order, where a bool chooses the placement.
TEST_F(GlobalVarNodes, AddChildWithZOrderCountsFromTheCentre) {
    Node* parent = makeNode({400, 300}, {0, 0});
    Node* node = makeNode({10, 10}, {5, -5});
    GlobalVar::addChildFromParent(node, parent, 7);
    EXPECT_EQ(node->getParent(), parent);
    EXPECT_EQ(node->getLocalZOrder(), 7);
    EXPECT_EQ(node->getPosition(), Vec2(205, 145));
}

// Centre, old position and the two extra offsets add up: x = 200 + 10 + 5 = 215, y = 150 + 20 - 5
// = 165.
TEST_F(GlobalVarNodes, AddChildWithOffset) {
    Node* parent = makeNode({400, 300}, {0, 0});
    Node* node = makeNode({10, 10}, {10, 20});
    GlobalVar::addChildFromParent(node, parent, 5.0f, -5.0f);
    EXPECT_EQ(node->getParent(), parent);
    EXPECT_EQ(node->getPosition(), Vec2(215, 165));
}

// All three forms must leave parent, position and z-order untouched, so one set of checks after
// the calls covers them together.
TEST_F(GlobalVarNodes, AddChildLeavesANodeThatHasAParent) {
    Node* owner = Node::create();
    Node* parent = makeNode({400, 300}, {0, 0});
    Node* node = makeNode({10, 10}, {10, 20});
    owner->addChild(node);
    GlobalVar::addChildFromParent(node, parent, true);
    GlobalVar::addChildFromParent(node, parent, 3);
    GlobalVar::addChildFromParent(node, parent, 1.0f, 1.0f);
    EXPECT_EQ(node->getParent(), owner);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_EQ(node->getLocalZOrder(), 0);
}

TEST_F(GlobalVarNodes, AddChildIgnoresNull) {
    Node* node = makeNode({10, 10}, {10, 20});
    GlobalVar::addChildFromParent(node, nullptr, true);
    GlobalVar::addChildFromParent(nullptr, node, 2);
    GlobalVar::addChildFromParent(node, nullptr, 1.0f, 1.0f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

// With the anchor at {0, 0} the box starts at the node's position. A single factor scales both
// axes; the longer form takes x and y factors, then an offset: origin (10 + 3, 20 - 4), size (100
// * 2, 40 * 0.5).
TEST_F(GlobalVarNodes, CloneBoundingBoxScalesFromTheBottomLeft) {
    Node* node = makeNode({100, 40}, {10, 20}, {0, 0});
    EXPECT_EQ(GlobalVar::cloneBoundingBoxWithScale(node, 0.5f), Rect(10, 20, 50, 20));
    EXPECT_EQ(GlobalVar::cloneBoundingBoxWithScale(node, 2, 0.5f, 3, -4), Rect(13, 16, 200, 20));
    EXPECT_EQ(GlobalVar::cloneBoundingBoxWithScale(nullptr, 2), Rect());
}

TEST_F(GlobalVarNodes, LayerCleanupStopsTheLayerAndItsChildrenOnly) {
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    scene->addChild(layer);
    layer->addChild(child);
    child->addChild(grandchild);
    runScene(scene);
    // The cast gives the braced list a single element type, without which the loop would not
    // compile. Every node gets one action and one timer, so both kinds of work are checked on each
    // level.
    for (Node* node : {static_cast<Node*>(layer), child, grandchild}) {
        node->runAction(eng::DelayTime::create(10));
        node->schedule([](float) {}, 1, "tick");
    }

    GlobalVar::layerCleanup(layer);

    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(layer->isScheduled("tick"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    // Cleanup reaches one level down: the grandchild keeps its action and its timer.
    EXPECT_EQ(grandchild->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(grandchild->isScheduled("tick"));
    GlobalVar::layerCleanup(nullptr);
}

}  // namespace
