#include "tools/placeholders/book/PageLines.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/ScreenTable.h"
#include "engine/base/Ref.h"
#include "engine/base/Trace.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/CustomVar.h"
#include "services/LumoUserData.h"
#include "services/screen/Destinations.h"
#include "story/SceneTamat.h"
#include "story/StoryPage.h"

namespace placeholders {
namespace {

constexpr float kFrame = 1.0f / 60;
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

    // Runs the scene in automatic reading until it leaves; each of the lines gets the time
    // from its voice's start to the next line's, the last the time to the leaving.
    void timeLines(eng::Scene* scene, std::map<std::string, ReadLine>& lines) {
        eng::Director* director = eng::Director::getInstance();
        director->runWithScene(scene);
        while (leftAt == 0 && now < kLongestReading) {
            director->stepFrame(kFrame);
            now += kFrame;
        }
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
    namespace fs = std::filesystem;
    auto& files = eng::FileUtils::getInstance();
    files.setSearchPath(fs::absolute(root).string());
    // Whatever the screens store goes to a folder of its own, removed after.
    const fs::path scratch = fs::absolute(root) / ".page-lines";
    std::error_code ec;
    fs::create_directories(scratch, ec);
    files.setWritablePath(scratch.string() + "/");
    eng::UserDefault::reload();
    LumoUserData::init();
    CustomVar::autoPlay = true;
    CustomVar::playVoice = true;
    Destinations::install(screenTable());

    std::map<std::string, ReadLine> all;
    for (int page = 0; page <= Destinations::kPageCount; ++page) {
        const Destination screen = page == 0 ? Destination::Ending : Destinations::page(page);
        Reading reading;
        eng::Scene* scene = Destinations::exists(screen) ? Destinations::scene(screen) : nullptr;
        if (!scene) continue;
        std::map<std::string, ReadLine> lines = linesOf(scene, page);
        reading.timeLines(scene, lines);
        all.merge(lines);
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::drain();
    }
    fs::remove_all(scratch, ec);
    return all;
}

}  // namespace placeholders
