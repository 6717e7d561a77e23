// Automatic reading through the real runner: the book from the page chooser to the hub,
// every page turning by itself at the end of its narration. A page whose row is still
// empty ends the reading there: the page before it goes home instead.
#include <cstdio>
#include <string>
#include <vector>

#include "services/screen/Destinations.h"
#include "tests/app/ScriptRunTest.h"

namespace {

using test::TimedEvent;

// How long each page reads aloud before it turns, pages 1 to 9; then the ending page's.
constexpr double kReading[] = {20.3, 18.6, 19.1, 21.8, 19.2, 17.6, 20.9, 19.9, 16.6};
constexpr double kEnding = 8.5;
// The hub takes the reading mode at 14 s and hands over half a second later.
constexpr double kFirstPageEnters = 14.5;

std::string pageName(int page) {
    char name[16];
    std::snprintf(name, sizeof name, "SceneRead%02d", page);
    return name;
}

// The splash, the hub, then the pages from `first` on as far as they are built.
std::vector<TimedEvent> expectedReading(int first) {
    std::vector<TimedEvent> road{{0, "scene", "SceneSplash"},
                                 {10, "transition", "fade"},
                                 {10, "scene", "SceneMenu"},
                                 {kFirstPageEnters, "transition", "fade"},
                                 {kFirstPageEnters, "scene", pageName(first)}};
    double t = kFirstPageEnters;
    for (int page = first; page <= Destinations::kPageCount; ++page) {
        t += kReading[page - 1];
        const bool last = page == Destinations::kPageCount;
        const Destination next = last ? Destination::Ending : Destinations::page(page + 1);
        if (!Destinations::exists(next)) {
            road.insert(road.end(), {{t, "transition", "fade"}, {t, "scene", "SceneMenu"}});
            return road;
        }
        road.insert(road.end(), {{t, "transition", last ? "fade" : "page_turn"},
                                 {t, "scene", last ? "SceneTamat" : pageName(page + 1)}});
    }
    t += kEnding;
    road.insert(road.end(), {{t, "transition", "fade"}, {t, "scene", "SceneMenu"}});
    return road;
}

class BookScriptTest : public test::ScriptRunTest {};

TEST_F(BookScriptTest, TheWholeBookReadsItselfFromThePageChooserToTheHub) {
    expectEvents(run(TIKO_WHOLE_BOOK_SCRIPT, 205), expectedReading(1));
}

TEST_F(BookScriptTest, PageTwoReadsOnPageByPageToTheEndOfPageFive) {
    // The run stops just after page 5 has turned (at 93.2 s) to what comes next.
    constexpr double kStop = 94;
    std::vector<TimedEvent> expected = expectedReading(2);
    std::erase_if(expected, [](const TimedEvent& e) { return e.time > kStop; });
    expectEvents(run(TIKO_PAGES_2_TO_5_SCRIPT, kStop), expected);
}

TEST_F(BookScriptTest, PageEightReadsOnToTheEndingPageAndTheHub) {
    expectEvents(run(TIKO_LAST_PAGES_SCRIPT, 70), expectedReading(8));
}

}  // namespace
