// Callback steps may stop, start or remove anything, their own action and node
// included, and actions wait while their node is off the running scene.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ActionFixture.h"

namespace {

using namespace eng;

// Set on the outermost action of each stop case, so the stop by tag has something to match.
constexpr int kTag = 7;

class ActionCallbackTest : public test::ActionFixture {};

// One way for a callback to end the action it belongs to. `stop` gets the node and the outermost
// action; three of the four cases need just the node.
struct StopCase {
    const char* name;
    std::function<void(Node*, Action*)> stop;
};

TEST_F(ActionCallbackTest, ACallbackThatStopsItsOwnSequenceEndsIt) {
    const StopCase cases[] = {
        {"stop all actions", [](Node* n, Action*) { n->stopAllActions(); }},
        {"stop this action", [](Node* n, Action* a) { n->stopAction(a); }},
        {"stop by tag", [](Node* n, Action*) { n->stopActionByTag(kTag); }},
        {"clean up the node", [](Node* n, Action*) { n->cleanup(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool later = false;
        // Declared before the callback that captures it by reference and assigned after the inner
        // sequence is built. The callback reads it on the first frame, when it already points at
        // the spawn.
        Action* self = nullptr;
        auto* inner = Sequence::create({CallFunc::create([&] { c.stop(node, self); }), Place::create(Vec2(5, 5)),
                                        CallFunc::create([&] { later = true; })});
        // Nested in a spawn and an ease, so the stop has to reach through both.
        self = Spawn::create({EaseSineOut::create(inner), DelayTime::create(1)});
        self->setTag(kTag);
        node->runAction(self);
        // The callback is the first step and takes no time, so one frame reaches it. Left alone,
        // the one second delay in the spawn would keep the action running for 60 frames.
        frames(1);
        EXPECT_FALSE(running());
        // Runs past the end of the delay, so a step that was merely put off would show up as well.
        // The unchanged position covers the Place step, `later` the callback after it.
        frames(60);
        EXPECT_FALSE(later);
        EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    }
}

// The first run makes one call in its 10 frames, the second run both of its calls, so the total is
// 3. Resuming from frame 10 would skip the first step and give 2.
TEST_F(ActionCallbackTest, AStoppedActionRunAgainRunsAllItsSteps) {
    int calls = 0;
    // The reference held here keeps the timeline alive between the stop and the second run.
    RefPtr<Action> timeline(Sequence::create(
        {CallFunc::create([&] { ++calls; }), DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })}));
    node->runAction(timeline.get());
    frames(10);
    node->stopAction(timeline.get());
    node->runAction(timeline.get());
    frames(31);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(running());
}

// One way to end a composite's run. The caller keeps its own reference to the timeline, so that
// outlives the composite.
struct HolderCase {
    const char* name;
    // Runs the timeline inside a composite and ends that run; the holder is freed or stopped.
    std::function<void(Node*, FiniteTimeAction*)> runAndEnd;
};

TEST_F(ActionCallbackTest, ATimelineOutlivesTheCompositeThatHeldItAndRunsInFullAgain) {
    const HolderCase cases[] = {
        {"its ease finished and freed",
         [](Node* n, FiniteTimeAction* timeline) {
             // The ease takes an ActionInterval; the cast holds because the timeline passed in is
             // a Sequence.
             n->runAction(EaseSineOut::create(static_cast<ActionInterval*>(timeline)));
             frames(40);
         }},
        {"its spawn stopped and kept",
         [](Node* n, FiniteTimeAction* timeline) {
             // This reference lasts to the end of the lambda, so the spawn still exists after its
             // stop and through the extra frame.
             RefPtr<Action> spawn(Spawn::create({timeline, DelayTime::create(1)}));
             n->runAction(spawn.get());
             frames(10);
             n->stopAction(spawn.get());
             frames(1);
         }},
        {"its repeat stopped and freed",
         [](Node* n, FiniteTimeAction* timeline) {
             // Two rounds of 30 frames would follow, but the stop comes 10 frames into the first,
             // with the timeline part of the way through.
             n->runAction(Repeat::create(timeline, 2));
             frames(10);
             n->stopAllActions();
             frames(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int steps = 0;
        RefPtr<FiniteTimeAction> timeline(Sequence::create(
            {CallFunc::create([&] { ++steps; }), DelayTime::create(0.5f), CallFunc::create([&] { ++steps; })}));
        c.runAndEnd(node, timeline.get());
        // The ended run leaves a different count behind: 2 after the finished ease, 1 after the
        // spawn or repeat stopped at frame 10. Clearing it lets one expectation serve all three.
        steps = 0;
        node->runAction(timeline.get());
        frames(31);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(running());
    }
}

TEST_F(ActionCallbackTest, ACallbackThatRemovesItsNodeEndsTheSequence) {
    bool later = false;
    // The test holds no reference to this node, so it doesn't touch the pointer once the callback
    // may have run.
    Node* part = Node::create();
    scene->addChild(part);
    part->runAction(
        Sequence::create({CallFunc::create([&] { part->removeFromParent(); }), CallFunc::create([&] { later = true; }),
                          DelayTime::create(1), CallFunc::create([&] { later = true; })}));
    // A second action on the same node, started after the sequence, so the removal also meets an
    // action whose step has not come yet in that frame.
    part->runAction(MoveBy::create(1, Vec2(10, 0)));
    // One frame more than the delay of one second. The first `later` callback would fire in the
    // frame of the removal, the second after the delay, so both have had their chance.
    frames(61);
    EXPECT_FALSE(later);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionCallbackTest, ACallbackThatRemovesItsParentEndsTheChildrensActionsToo) {
    bool later = false;
    Node* panel = Node::create();
    Node* button = Node::create();
    scene->addChild(panel);
    panel->addChild(button);
    // The callback removes the panel and not the button that runs it, so ending the sequence
    // depends on the removal reaching down to the children.
    button->runAction(Sequence::create(
        {CallFunc::create([&] { panel->removeFromParent(); }), CallFunc::create([&] { later = true; })}));
    frames(2);
    EXPECT_FALSE(later);
}

TEST_F(ActionCallbackTest, AnActionStartedByACallbackTakesItsFirstStepOnTheNextFrame) {
    node->runAction(CallFunc::create([this] { node->runAction(MoveBy::create(1, Vec2(60, 0))); }));
    frames(1);
    EXPECT_EQ(node->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
    // Frame 1 went to the callback and frames 2 to 61 are the 60 frames of the move, so the total
    // here is 61.
    frames(59);
    EXPECT_FALSE(running());
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionCallbackTest, ActionsUpdateInTheOrderTheyWereStarted) {
    std::vector<std::string> order;
    Node* other = Node::create();
    scene->addChild(other);
    // `what` is copied into the callback, as the parameter is gone when the callback runs; `order`
    // is shared by reference and outlives the frame.
    auto note = [&](const char* what) { return CallFunc::create([&order, what] { order.push_back(what); }); };
    // The starts alternate between two nodes, so updating node by node would put "other third"
    // ahead of "node second" and fail.
    other->runAction(note("other first"));
    node->runAction(note("node second"));
    other->runAction(note("other third"));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"other first", "node second", "other third"}));
}

TEST_F(ActionCallbackTest, ACallbackStopsALaterActionBeforeItsStepButNotAnEarlierOne) {
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    // Sits between the two moves. In frame 1 the node's move has already made its step of 60/60 =
    // 1, while the other node's move is still to come and stays at 0.
    node->runAction(CallFunc::create([&] {
        node->stopAllActions();
        other->stopAllActions();
    }));
    other->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(10);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
    EXPECT_EQ(other->getPositionX(), 0);
}

// A node held off the running scene, and the call that puts it there.
struct HeldCase {
    const char* name;
    std::function<Node*(Scene*)> make;       // a node that cannot run yet
    std::function<void(Scene*, Node*)> let;  // lets it run
};

TEST_F(ActionCallbackTest, ActionsWaitUntilTheirNodeRuns) {
    const HeldCase cases[] = {
        {"not yet added", [](Scene*) { return Node::create(); }, [](Scene* s, Node* n) { s->addChild(n); }},
        {"under a node off the scene",
         [](Scene*) {
             // `make` returns just the child, and nothing else owns this holder yet, so without
             // the retain it could be gone before the child is added to the scene.
             Node* holder = Node::create();
             holder->retain();  // released when it is added
             Node* n = Node::create();
             holder->addChild(n);
             return n;
         },
         [](Scene* s, Node* n) {
             // The scene takes the holder before the extra reference is dropped; the other way
             // round, the release could free it first.
             s->addChild(n->getParent());
             n->getParent()->release();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* waiting = c.make(scene);
        bool called = false;
        waiting->runAction(
            Sequence::create({CallFunc::create([&] { called = true; }), MoveBy::create(1, Vec2(60, 0))}));
        // Half the length of the move. If time counted while waiting, the node would arrive 30
        // frames early or jump on its first step.
        frames(30);
        EXPECT_FALSE(called);
        EXPECT_EQ(waiting->getPositionX(), 0);
        c.let(scene, waiting);
        frames(1);
        EXPECT_TRUE(called);
        // With the frame before, this makes 60 frames on the scene, the full length of the move,
        // so the wait has neither shortened nor lengthened it.
        frames(59);
        EXPECT_EQ(waiting->getPositionX(), 60);
        EXPECT_EQ(waiting->getNumberOfRunningActions(), 0u);
    }
}

}  // namespace
