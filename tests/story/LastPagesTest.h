#pragma once
// Pages 8 and 9 and the ending page on the harness, with their stand-in pictures and
// sounds. Page 7 is another page's row: a stand-in holds it, so page 8's Previous can be
// followed whatever page 7 does.
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "tests/story/StoryPageTest.h"

namespace test {

class LastPagesTest : public StoryPageTest {
protected:
    void SetUp() override;

    struct Pose {
        eng::Vec2 position;
        float rotation, scaleX, scaleY;
        int opacity;
    };
    static Pose poseOf(const eng::Node* node);
    static void expectPose(const eng::Node* node, const Pose& pose);
    static std::vector<Pose> posesOfChildren(const eng::Node* parent);
    // Every child of parent stands still in its pose of `before`, as `change` alters it.
    static void expectAtRest(const eng::Node* parent, const std::vector<Pose>& before,
                             const std::function<void(const eng::Node*, Pose&)>& change = {});

    // The sounds heard match the expected ones, in order, each within two frames.
    static void expectSounds(const std::vector<TimedSound>& heard, const std::vector<TimedSound>& expected);
};

}  // namespace test
