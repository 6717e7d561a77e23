/*
 * Puts one story page at a time on the harness and turns what the player was asked to play into
 * names that tests compare. SetUp lays out the destination rows, sounds and button pictures first,
 * because a page meets them when it is built. Opening a page then sets the pointers that redLine
 * and the tests read. Waiting and recording step the clock frame by frame, and the recorders
 * compare sounds() before and after each step.
 */
#include "tests/story/StoryPageTest.h"

#include "engine/base/Color.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/screen/Destinations.h"
#include "tests/support/app/StandInScreens.h"

namespace test {
namespace {

const char* const kSounds[] = {
    "sfx/touch",          "sfx/vid01a",          "sfx/vid01b",        "sfx/vid01c",         "sfx/vid01d",
    "sfx/Shared/BS1",     "sfx/Shared/01Monyet", "sfx/Shared/01Kura", "sfx/Shared/01Rubah", "sfx/Shared/01Apel1",
    "sfx/Shared/01Apel2", "sfx/Shared/01Bunga",  "sfx/Shared/01Kupu", "sfx/vid10a",         "sfx/vid10b",
    "sfx/vid10c",         "sfx/vid10d",          "sfx/Test/Music",    "sfx/Test/Tap",
};

const char* const kButtons[] = {
    "ButtonHome.png",   "ButtonPrev.png",      "ButtonNext.png",      "ButtonVoice1.png",
    "ButtonVoice2.png", "ButtonNaration1.png", "ButtonNaration2.png",
};

}  // namespace

void StoryPageTest::SetUp() {
    ScreenTest::SetUp();
    for (Destination next : {Destination::Page2, TestPage::kParams.previous.to, TestPage::kParams.next.to})
        Destinations::row(next) = &standins::storyPage;
    for (const char* sound : kSounds) addSound(sound);
    for (const char* button : kButtons) addPicture(button, 80, 80);
}

TestPage* StoryPageTest::open() {
    page = testPage = openPage<TestPage>();
    // Cleared so that a test cannot go on using a page from an earlier opening.
    page1 = nullptr;
    return testPage;
}

SceneRead01* StoryPageTest::openPageOne() {
    page = page1 = openPage<SceneRead01>();
    testPage = nullptr;
    return page1;
}

double StoryPageTest::now() { return eng::Director::getInstance()->getTotalTime(); }

double StoryPageTest::secondsUntil(const std::function<bool()>& done, double limit) {
    // done() is asked before the first frame, so a condition that already holds gives 0. Running
    // into the limit is not reported as such: the result is then simply limit or slightly more.
    const double start = now();
    while (!done() && now() - start < limit) frames(1);
    return now() - start;
}

std::vector<std::string> StoryPageTest::sounds() const {
    std::vector<std::string> names;
    for (std::string path : effectPaths()) {
        // Cuts through the end of the asset root, then the extension: with root "r/",
        // "r/sfx/touch.ogg" becomes "sfx/touch".
        if (auto root = path.find(assets()); root != std::string::npos) path.erase(0, root + assets().size());
        if (path.size() > 4 && path.ends_with(".ogg")) path.resize(path.size() - 4);
        names.push_back(path);
    }
    return names;
}

std::vector<StoryPageTest::TimedSound> StoryPageTest::record(double seconds) const {
    const double start = now();
    // Half a frame of slack keeps rounding in the summed frame times from costing one frame too
    // many.
    return recordUntil([&] { return now() - start >= seconds - kFrame / 2; }, seconds);
}

std::vector<StoryPageTest::TimedSound> StoryPageTest::recordUntil(const std::function<bool()>& done,
                                                                  double limit) const {
    std::vector<TimedSound> heard;
    // Effects played before the recording are skipped by starting at their count.
    std::size_t seen = sounds().size();
    const double start = now();
    while (!done() && now() - start < limit) {
        frames(1);
        const std::vector<std::string> names = sounds();
        for (; seen < names.size(); ++seen) heard.push_back({now() - start, names[seen]});
    }
    return heard;
}

bool StoryPageTest::played(const std::string& sound) const {
    for (const std::string& name : sounds())
        if (name == sound) return true;
    return false;
}

int StoryPageTest::idOf(const std::string& sound) const {
    const std::vector<std::string> names = sounds();
    // Backwards, to find the latest play. The index also serves for player->effects(), so sounds()
    // must keep one entry per effect, in order.
    for (std::size_t i = names.size(); i-- > 0;)
        if (names[i] == sound) return player->effects()[i].id;
    return 0;
}

void StoryPageTest::press(const eng::Node* item) { tap(item->getParent()->convertToWorldSpace(item->getPosition())); }

int StoryPageTest::redLine() const {
    for (int i = 0; i < 4; ++i)
        if (page->narrationLine(i)->getColor() == eng::Color3B::RED) return i;
    return -1;
}

}  // namespace test
