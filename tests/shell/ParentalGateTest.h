#pragma once
// A parental gate running on its stand-in pictures, with chosen targets, the places of its
// buttons, and what it shows: the objects in its slots and which buttons are out.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "shell/ScenePersetujuan.h"
#include "tests/support/app/ScreenTest.h"

namespace gate {
inline const eng::Vec2 kClose{970, 714};
inline const eng::Vec2 kUndo{870, 405};
inline const eng::Vec2 kOpen{512, 225};
// The choice for object 1..5.
inline eng::Vec2 choice(int object) { return {232.0f + 140.0f * static_cast<float>(object - 1), 235}; }
// A press's bounce and its step.
constexpr float kBounce = 0.4f;
}  // namespace gate

class ParentalGateTest : public test::ScreenTest {
protected:
    // Both ways out lead to stand-ins.
    void SetUp() override;

    // Builds the gate with these targets and lets it enter; with settle, on until it takes
    // touches and every button has popped in.
    void open(const ScenePersetujuan::Objects& targets, bool settle = true);
    ScenePersetujuan* gateLayer() const;
    // The objects in the filled slots, from the left.
    std::vector<int> slots() const;
    // Out and at a size that takes a touch.
    bool shown(const std::string& picture, int nth = 0) const;
    bool choicesShown() const;
    // A tap, then the bounce and its step.
    void press(const eng::Vec2& at);
};
