/*
 * Drives simulated touches and key presses through the event dispatcher and checks which listeners
 * hear them and in what order. Most tests build a small node tree in a running scene, attach
 * listeners that append "name phase" to one shared list, send input and compare the whole list.
 * Returning true from the began callback claims a touch, and only claimers get its later phases.
 * The last tests cover listener lifetime, which is tied to the node, and keyboard events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

using test::EngineTest;

class TouchDispatchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene(eng::Scene::create());
    }
    // A listener on node that logs "name phase" and claims when claim is true.
    eng::EventListenerTouchOneByOne* listen(eng::Node* node, const std::string& name, bool claim, bool swallow) {
        // The callbacks run after this method has returned, so they capture name and claim by
        // copy. With a null node the listener is created but not registered, which leaves the
        // caller to add it with a fixed priority.
        auto* l = eng::EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [=, this](eng::Touch*, eng::Event*) {
            seen.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [=, this](eng::Touch*, eng::Event*) { seen.push_back(name + " moved"); };
        l->onTouchEnded = [=, this](eng::Touch*, eng::Event*) { seen.push_back(name + " ended"); };
        l->onTouchCancelled = [=, this](eng::Touch* touch, eng::Event*) {
            seen.push_back(name + " cancelled");
            // Kept so that a test can check which position the cancel carried.
            cancelledAt = touch->getLocation();
        };
        if (node) dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    static eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

    eng::Scene* scene = nullptr;
    std::vector<std::string> seen;
    eng::Vec2 cancelledAt;
};

TEST_F(TouchDispatchTest, LaterDrawnNodesAndChildrenSeeTheTouchFirst) {
    auto* back = eng::Layer::create();
    auto* front = eng::Layer::create();
    auto* child = eng::Node::create();
    // Front is added before back but has the higher z order, so the expected order shows that z
    // order decides, not the order of adding.
    scene->addChild(front, 2);
    scene->addChild(back, 1);
    back->addChild(child);
    listen(back, "back", false, false);
    listen(front, "front", false, false);
    listen(child, "child", false, false);
    auto* fixedLow = listen(nullptr, "low", false, false);
    // Fixed priorities surround the scene graph: -1 is called before all the node listeners and 1
    // after them.
    dispatcher()->addEventListenerWithFixedPriority(fixedLow, -1);
    auto* fixedHigh = listen(nullptr, "high", false, false);
    dispatcher()->addEventListenerWithFixedPriority(fixedHigh, 1);
    // Nobody claims the touch, so it is offered to all five listeners and the lifted finger
    // produces no "ended" entries.
    tap({5, 5});
    EXPECT_EQ(seen, (std::vector<std::string>{"low began", "front began", "child began", "back began", "high began"}));
}

TEST_F(TouchDispatchTest, ClaimerGetsTheRestAndSwallowingStopsOthers) {
    auto* a = eng::Layer::create();
    auto* b = eng::Layer::create();
    scene->addChild(a);
    scene->addChild(b);  // drawn later: first to see touches
    // b claims without swallowing, so a still gets its turn. Both are then claimers and hear each
    // later phase in the same order.
    listen(b, "b", true, false);
    listen(a, "a", true, true);
    touchDown({1, 1});
    touchMove({2, 2});
    touchUp({2, 2});
    EXPECT_EQ(seen, (std::vector<std::string>{"b began", "a began", "b moved", "a moved", "b ended", "a ended"}));
    seen.clear();
    // With b's listener gone, a is first in line. It claims and swallows, so c never sees the
    // touch although it would have claimed it.
    dispatcher()->removeEventListenersForTarget(b);
    auto* c = eng::Layer::create();
    scene->addChild(c, -1);  // drawn first: below a's swallowing listener
    listen(c, "c", true, false);
    tap({1, 1});
    EXPECT_EQ(seen, (std::vector<std::string>{"a began", "a ended"}));
}

// It reaches the claimers where the system took the finger away, and the touch is over.
TEST_F(TouchDispatchTest, ACancelledTouchReachesItsClaimersInsteadOfTheEnd) {
    auto* a = eng::Layer::create();
    auto* b = eng::Layer::create();
    scene->addChild(a);
    scene->addChild(b);
    listen(b, "b", true, false);
    listen(a, "a", true, true);
    touchDown({1, 1});
    touchMove({2, 2});
    touchCancel({3, 3});
    // The touch ended with the cancel, so this move and the lift after it must add nothing to the
    // list.
    touchMove({4, 4});
    touchUp({4, 4});
    EXPECT_EQ(seen,
              (std::vector<std::string>{"b began", "a began", "b moved", "a moved", "b cancelled", "a cancelled"}));
    // The position is the cancel's own, not (2, 2) from the last move.
    EXPECT_EQ(cancelledAt, eng::Vec2(3, 3));
}

TEST_F(TouchDispatchTest, NodesThatAreNotRunningGetNothingAndCleanupRemovesListeners) {
    auto* loose = eng::Layer::create();
    // The layer is used outside a scene and again after its removal, so the test holds a reference
    // of its own until the final release.
    loose->retain();
    // Registering is allowed before the node is in the scene. The listener stays silent until the
    // node runs, then works without being added again.
    listen(loose, "loose", true, true);
    tap({1, 1});
    EXPECT_TRUE(seen.empty());
    scene->addChild(loose);
    tap({1, 1});
    // One tap gives two entries, "began" and "ended".
    EXPECT_EQ(seen.size(), 2u);
    loose->removeFromParent();  // with cleanup
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
    loose->release();
}

TEST_F(TouchDispatchTest, ListenerRemovedWhileItHandlesATouchIsSafe) {
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](eng::Touch*, eng::Event*) { return true; };
    // Removing the layer also removes the listener whose callback is running at that moment, so
    // the dispatcher must cope with its list changing during dispatch.
    l->onTouchEnded = [&](eng::Touch*, eng::Event*) { layer->removeFromParent(); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
    tap({1, 1});
    // The count is read a frame later, so the removal need not be complete while the callback is
    // still running.
    frames(1);
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
}

TEST_F(TouchDispatchTest, KeysReachNodeListenersPressedAndReleased) {
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    std::vector<int> keys;
    auto* l = eng::EventListenerKeyboard::create();
    // A press is stored as the key code and a release as its negative, so a single list shows both
    // the kind and the order: code 6 gives 6, then -6.
    l->onKeyPressed = [&](eng::KeyCode k, eng::Event*) { keys.push_back(static_cast<int>(k)); };
    l->onKeyReleased = [&](eng::KeyCode k, eng::Event*) { keys.push_back(-static_cast<int>(k)); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
    pressBack();
    EXPECT_EQ(keys, (std::vector<int>{6, -6}));
}

}  // namespace
