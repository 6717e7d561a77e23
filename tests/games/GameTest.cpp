/*
 * Turns the screen and its event trace into plain values that game tests can compare: label texts,
 * sound names, sound times and transition kinds. The sound queries all go through one list of
 * shortened names, rebuilt from the trace on each call, so positions in it serve as a cursor while
 * frames are stepped.
 */
#include "tests/games/GameTest.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/scene/Director.h"
#include "services/screen/Destinations.h"
#include "services/screen/ScreenProtocol.h"
#include "tests/support/app/StandInScreens.h"

namespace test {
namespace {

// Looks exactly two levels below the game and returns the first label with this alignment in child
// order, so an earlier panel with such a label would be read instead. Empty when none matches.
std::string panelText(const eng::Node* game, eng::TextHAlignment alignment) {
    for (const eng::Node* child : game->getChildren())
        for (const eng::Node* inner : child->getChildren())
            if (auto* label = dynamic_cast<const eng::Label*>(inner);
                label && label->getHorizontalAlignment() == alignment)
                return label->getString();
    return {};
}

}  // namespace

std::string GameTest::timerOf(const eng::Node* game) { return panelText(game, eng::TextHAlignment::LEFT); }
std::string GameTest::scoreOf(const eng::Node* game) { return panelText(game, eng::TextHAlignment::RIGHT); }

void GameTest::SetUp() {
    ScreenTest::SetUp();
    std::srand(12);
    for (const placeholders::AssetSet* set :
         {&placeholders::kResult, &placeholders::kSpellTheWord, &placeholders::kTapTheMonkey})
        addPlaceholders(*set);
    Destinations::row(Destination::Menu) = &standins::menu;
}

double GameTest::now() { return eng::Director::getInstance()->getTotalTime(); }

std::vector<std::string> GameTest::sounds() const {
    std::vector<std::string> names;
    for (std::string path : effectPaths()) {
        if (path.starts_with(assets())) path.erase(0, assets().size());
        // Only the last extension goes: "sfx/footstep.mp3.ogg" becomes "sfx/footstep.mp3".
        if (path.ends_with(".ogg")) path.resize(path.size() - 4);
        names.push_back(path);
    }
    return names;
}

// Counts exact names, so "sfx/star" does not include "sfx/starall".
int GameTest::played(const std::string& sound) const {
    const std::vector<std::string> names = sounds();
    return static_cast<int>(std::count(names.begin(), names.end(), sound));
}

std::vector<TimedSound> GameTest::record(double seconds) const {
    std::vector<TimedSound> heard;
    // Sounds played before the recording are skipped.
    std::size_t seen = sounds().size();
    const double start = now();
    // The half frame of slack keeps rounding in the summed frame times from adding an extra frame.
    while (now() - start < seconds - kFrame / 2) {
        frames(1);
        const std::vector<std::string> names = sounds();
        for (; seen < names.size(); ++seen) heard.push_back({now() - start, names[seen]});
    }
    return heard;
}

std::vector<std::string> GameTest::transitions() const {
    std::vector<std::string> kinds;
    for (const TraceEvent& e : events("transition")) kinds.push_back(e.field("kind"));
    return kinds;
}

}  // namespace test
