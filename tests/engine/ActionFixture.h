/*
 * Gives the action tests a check for whether the stage's node still has actions, and the function
 * types their case tables use: one makes a fresh action for each case, the other reads one value
 * off a node.
 */
#pragma once
// A running scene with one node on it, the stage for the action tests.
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace test {

class ActionFixture : public StageTest {
protected:
    // Looks at the stage's node only, not at nodes a test adds.
    bool running() const { return node->getNumberOfRunningActions() > 0; }
};

using ActionFactory = std::function<eng::Action*()>;
using NodeReading = float (*)(const eng::Node&);

inline float positionX(const eng::Node& n) { return n.getPositionX(); }
inline float positionY(const eng::Node& n) { return n.getPositionY(); }
inline float rotation(const eng::Node& n) { return n.getRotation(); }
inline float scaleX(const eng::Node& n) { return n.getScaleX(); }
inline float scaleY(const eng::Node& n) { return n.getScaleY(); }
inline float opacity(const eng::Node& n) { return n.getOpacity(); }

}  // namespace test
