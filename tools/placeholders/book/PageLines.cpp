#include "tools/placeholders/book/PageLines.h"

#include <cstdio>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/nodes/Label.h"
#include "story/SceneTamat.h"
#include "story/StoryPage.h"
#include "tools/placeholders/book/ScreenRuns.h"

namespace placeholders {
namespace {

// Longer than any screen reads before it moves on.
constexpr double kLongestReading = 60;

// "sfx/vid01a.ogg" (under the search path or not) -> "sfx/vid01a".
std::string soundName(const std::string& path) {
    const auto at = path.starts_with("sfx/") ? 0 : path.rfind("/sfx/");
    if (at == std::string::npos || !path.ends_with(".ogg")) return {};
    const size_t from = path[at] == '/' ? at + 1 : at;
    return path.substr(from, path.size() - from - 4);
}

// Every sound a screen starts, from its building on, and when it leaves.
class Reading {
public:
    Reading() {
        eng::Trace::setSink([this](const std::string& event, const eng::TraceFields& fields) {
            if (event == "transition" && leftAt == 0) leftAt = now;
            if (event != "effect" && event != "music") return;
            for (const auto& [key, value] : fields)
                if (const auto* path = std::get_if<std::string>(&value); path && key == "path")
                    starts.emplace_back(soundName(*path), now);
        });
    }
    ~Reading() { eng::Trace::setSink({}); }

    // Until the screen leaves.
    bool goOn(double at) {
        now = at;
        return leftAt == 0;
    }
    // Each of the lines gets the time from its voice's start to the next line's, the last
    // the time to the leaving.
    void timeLines(std::map<std::string, ReadLine>& lines) {
        std::erase_if(starts, [&lines](const auto& start) { return !lines.count(start.first); });
        for (size_t i = 0; i < starts.size(); ++i)
            lines[starts[i].first].slot = (i + 1 < starts.size() ? starts[i + 1].second : leftAt) - starts[i].second;
    }

private:
    double now = 0, leftAt = 0;
    std::vector<std::pair<std::string, double>> starts;
};

// The screen's lines by voice name; page 0 is the ending.
std::map<std::string, ReadLine> linesOf(eng::Scene* scene, int page) {
    std::map<std::string, ReadLine> lines;
    eng::Node* layer = scene->getChildByTag(1);
    if (auto* ending = dynamic_cast<SceneTamat*>(layer)) lines["sfx/tamat"].text = ending->moral->getString();
    auto* frame = dynamic_cast<StoryPage*>(layer);
    for (int i = 0; frame && i < StoryPage::kLineCount; ++i) {
        char voice[16];
        std::snprintf(voice, sizeof voice, "sfx/vid%02d%c", page, 'a' + i);
        lines[voice].text = frame->narrationLine(i)->getString();
    }
    return lines;
}

}  // namespace

std::map<std::string, ReadLine> pageLines(const std::string& root) {
    ScreenRuns screens(root);
    std::map<std::string, ReadLine> all;
    for (int page = 0; page <= Destinations::kPageCount; ++page) {
        Reading reading;
        std::map<std::string, ReadLine> lines;
        screens.run(
            page == 0 ? Destination::Ending : Destinations::page(page), kLongestReading,
            [&](eng::Scene* scene) { lines = linesOf(scene, page); }, [&](double now) { return reading.goOn(now); });
        reading.timeLines(lines);
        all.merge(lines);
    }
    return all;
}

}  // namespace placeholders
