#include "tools/placeholders/book/PageLines.h"

#include <cstdio>
#include <filesystem>

#include "app/ScreenTable.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/LumoUserData.h"
#include "services/screen/Destinations.h"
#include "story/StoryPage.h"

namespace placeholders {

std::map<std::string, std::string> pageLines(const std::string& root) {
    namespace fs = std::filesystem;
    auto& files = eng::FileUtils::getInstance();
    files.setSearchPath(fs::absolute(root).string());
    // Whatever the pages store goes to a folder of its own, removed after.
    const fs::path scratch = fs::absolute(root) / ".page-lines";
    std::error_code ec;
    fs::create_directories(scratch, ec);
    files.setWritablePath(scratch.string() + "/");
    eng::UserDefault::reload();
    LumoUserData::init();
    Destinations::install(screenTable());

    std::map<std::string, std::string> lines;
    for (int number = 1; number <= Destinations::kPageCount; ++number) {
        if (!Destinations::exists(Destinations::page(number))) continue;
        eng::Scene* scene = Destinations::scene(Destinations::page(number));
        auto* page = scene ? dynamic_cast<StoryPage*>(scene->getChildByTag(1)) : nullptr;
        for (int i = 0; page && i < StoryPage::kLineCount; ++i) {
            char voice[16];
            std::snprintf(voice, sizeof voice, "sfx/vid%02d%c", number, 'a' + i);
            lines[voice] = page->narrationLine(i)->getString();
        }
        eng::AutoreleasePool::drain();
        eng::Director::getInstance()->reset();
    }
    fs::remove_all(scratch, ec);
    return lines;
}

}  // namespace placeholders
