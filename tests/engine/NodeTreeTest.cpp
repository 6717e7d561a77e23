// The node tree's own rules: misuse is logged in one line and changes nothing.
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace eng;

class NodeTreeTest : public test::StageTest {};

struct MisuseCase {
    const char* name;
    std::function<void(Scene*, Node* child, Node* stranger)> misuse;
    // Text that the single log line must contain: the name of the refused call.
    const char* logged;
};

TEST_F(NodeTreeTest, MisuseIsLoggedInOneLineAndChangesNothing) {
    const MisuseCase cases[] = {
        {"adding a node that has a parent", [](Scene* s, Node* child, Node*) { s->addChild(child); }, "addChild"},
        {"removing a node that is not a child", [](Scene* s, Node*, Node* stranger) { s->removeChild(stranger); },
         "removeChild"},
        {"reordering a node that is not a child", [](Scene* s, Node*, Node* stranger) { s->reorderChild(stranger, 3); },
         "reorderChild"},
    };
    Node* stranger = Node::create();
    Node* other = Node::create();
    // The stranger has a parent of its own outside the scene, so a call that wrongly took it over
    // or detached it would show in getParent().
    other->addChild(stranger);
    // Holds a reference to the stranger's parent for the whole loop, as the scene does not contain
    // it.
    RefPtr<Node> keep(other);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that the count of one below belongs to this misuse alone.
        Log::clear();
        c.misuse(scene, node, stranger);
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_TRUE(Log::contains(c.logged));
        // All rows share one scene, whose single child is the fixture's node.
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        EXPECT_EQ(stranger->getParent(), other);
        // The refused reorder asked for 3, so the order must still be 0.
        EXPECT_EQ(stranger->getLocalZOrder(), 0);
    }
}

}  // namespace
