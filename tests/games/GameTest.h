#pragma once
// The games and the result screen on their stand-in assets, the C library's generator
// seeded so that every run draws the same, and the timed record of their sounds.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "tests/support/app/ScreenTest.h"

namespace test {

struct TimedSound {
    double at;  // seconds from the start of the recording
    std::string name;
};

class GameTest : public ScreenTest {
protected:
    void SetUp() override;

    template <class Screen>
    static Screen* open() {
        return runScene(Screen::scene())->template getChildByTag<Screen*>(1);
    }
    static double now();

    // Steps `seconds` frame by frame; the effects started meanwhile.
    std::vector<TimedSound> record(double seconds) const;
    // Effects played so far by name ("sfx/star"), in order, and how often one was.
    std::vector<std::string> sounds() const;
    int played(const std::string& sound) const;
    // The texts of a game's timer and score labels (left- and right-aligned in their panels).
    static std::string timerOf(const eng::Node* game);
    static std::string scoreOf(const eng::Node* game);
    // Transitions started so far, by kind.
    std::vector<std::string> transitions() const;
};

}  // namespace test
