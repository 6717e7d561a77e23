#pragma once
// Base fixture for tests that drive the engine: a fresh director, an empty log, a
// seeded random engine, and virtual time stepped frame by frame at 1/60 s.
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace test {

constexpr float kFrame = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps n frames.
    static void frames(int n);
    // Steps the frames that cover this many seconds.
    static void advance(float seconds);
    // Runs scene as the first scene and steps one frame so that it enters.
    static eng::Scene* runScene(eng::Scene* scene);
    static eng::Scene* runningScene();

    // Input at design points, touch id 0.
    static void touchDown(const eng::Vec2& at);
    static void touchMove(const eng::Vec2& at);
    static void touchUp(const eng::Vec2& at);
    // The system takes the touch away, the finger at `at`.
    static void touchCancel(const eng::Vec2& at);
    static void tap(const eng::Vec2& at);
    static void pressBack();
};

// A running scene with one node on it.
class StageTest : public EngineTest {
protected:
    void SetUp() override;

    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};

}  // namespace test
