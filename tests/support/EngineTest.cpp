/*
 * Resets the engine's shared director around each test and drives it by hand. Time is stepped
 * through frames(), which advance() and runScene() also use. The touch and key helpers go straight
 * to the director's event dispatcher and step no frame, so a test that waits for an action's
 * outcome has to advance afterwards.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Node.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace test {

void EngineTest::SetUp() {
    eng::Director::getInstance()->reset();
    eng::Log::clear();
    eng::seedRandom(20261227);
}

void EngineTest::TearDown() { eng::Director::getInstance()->reset(); }

void EngineTest::frames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::getInstance()->stepFrame(kFrame);
}

// Rounds up, so part of a frame counts as a whole one: 0.99 s is 59.4 frames and steps 60. The
// small subtraction keeps float error from adding a frame, as when 0.45 s comes out a hair over
// 27.
void EngineTest::advance(float seconds) { frames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }

eng::Scene* EngineTest::runScene(eng::Scene* scene) {
    eng::Director::getInstance()->runWithScene(scene);
    frames(1);
    return scene;
}

eng::Scene* EngineTest::runningScene() { return eng::Director::getInstance()->getRunningScene(); }

void EngineTest::touchDown(const eng::Vec2& at) {
    eng::Director::getInstance()->getEventDispatcher()->touchBegan(0, at, at);
}

void EngineTest::touchMove(const eng::Vec2& at) {
    eng::Director::getInstance()->getEventDispatcher()->touchMoved(0, at, at);
}

void EngineTest::touchUp(const eng::Vec2& at) {
    eng::Director::getInstance()->getEventDispatcher()->touchEnded(0, at, at);
}

void EngineTest::touchCancel(const eng::Vec2& at) {
    eng::Director::getInstance()->getEventDispatcher()->touchCancelled(0, at, at);
}

void EngineTest::tap(const eng::Vec2& at) {
    touchDown(at);
    touchUp(at);
}

void EngineTest::pressBack() {
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->keyPressed(eng::KeyCode::BACK);
    dispatcher->keyReleased(eng::KeyCode::BACK);
}

void StageTest::SetUp() {
    EngineTest::SetUp();
    scene = runScene(eng::Scene::create());
    node = eng::Node::create();
    scene->addChild(node);
}

}  // namespace test
