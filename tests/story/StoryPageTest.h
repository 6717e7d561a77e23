#pragma once
// Page 1 on the harness, as the reader meets it: its sounds present (so every effect is
// recorded), the frame's buttons and switches as 80 x 80 pictures (so taps land on them by
// area), the page's own pictures left out unless a test adds them.
#include <functional>
#include <string>
#include <vector>

#include "story/SceneRead01.h"
#include "tests/support/app/ScreenTest.h"

namespace test {

class StoryPageTest : public ScreenTest {
protected:
    void SetUp() override;

    // Builds page 1 and runs it as the first scene; the time it opened is now().
    SceneRead01* open();
    // The same for any page.
    template <class Page>
    static Page* openPage() {
        return runScene(Page::scene())->template getChildByTag<Page*>(1);
    }
    static double now();
    // Steps frame by frame until done() holds, at most `limit` seconds; the seconds that took.
    static double secondsUntil(const std::function<bool()>& done, double limit = 30);

    struct TimedSound {
        double at;  // seconds from the start of the recording
        std::string name;
    };
    // Steps `seconds` frame by frame and returns the effects started meanwhile.
    std::vector<TimedSound> record(double seconds) const;
    // The same, stepping until done() holds, at most `limit` seconds.
    std::vector<TimedSound> recordUntil(const std::function<bool()>& done, double limit = 30) const;

    // Effects played so far, named as the page names them ("sfx/vid01a"), in order.
    std::vector<std::string> sounds() const;
    bool played(const std::string& sound) const;
    // The id the player gave the latest play of the sound; 0 when none.
    int idOf(const std::string& sound) const;

    // A tap on the centre of a button or switch.
    static void press(const eng::Node* item);
    // Index of the narration line shown in red, -1 when none is.
    int redLine() const;

    SceneRead01* page = nullptr;
};

}  // namespace test
