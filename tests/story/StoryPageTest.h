#pragma once
// A story page on the harness, as the reader meets it: the frame's test page or page 1,
// their sounds present (so every effect is recorded), the frame's buttons and switches as
// 80 x 80 pictures (so taps land on them by area), the pages' own pictures left out unless
// a test adds them. The rows Previous and Next lead to hold stand-ins.
#include <functional>
#include <string>
#include <vector>

#include "story/SceneRead01.h"
#include "tests/story/TestPage.h"
#include "tests/support/app/ScreenTest.h"

namespace test {

class StoryPageTest : public ScreenTest {
protected:
    void SetUp() override;

    // Builds the frame's test page and runs it as the first scene; the time it opened is now().
    TestPage* open();
    // The same for page 1.
    SceneRead01* openPageOne();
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

    // The page opened last; page1 when it is page 1, testPage when it is the test page.
    StoryPage* page = nullptr;
    SceneRead01* page1 = nullptr;
    TestPage* testPage = nullptr;
};

}  // namespace test
