/*
 * Reads an atlas text line by line into pages and regions, then finds regions by name. A region
 * belongs to the page line last read before it, so a page has to come first. Blank lines and lines
 * starting with # are skipped; any other line that does not fit ends the read with null, so a
 * half-read atlas is not returned.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/FileUtils.h"

namespace eng {
namespace {

// Keeps the slash, so a file name can be appended: "a/b.atlas" gives "a/", and "b.atlas" gives "".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

std::unique_ptr<SkeletonAtlas> SkeletonAtlas::createFromFile(const std::string& path) {
    const FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(path)) {
        log("SkeletonAtlas: no atlas %s", path.c_str());
        return nullptr;
    }
    std::istringstream text(files.getStringFromFile(path));
    auto atlas = std::make_unique<SkeletonAtlas>();
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word.starts_with('#')) continue;
        std::string name, rest;
        bool ok = false;
        if (word == "page") {
            // Reading one more word has to fail: a page name containing a space is refused.
            ok = static_cast<bool>(words >> name) && !(words >> rest);
            if (ok) {
                Texture2D* texture = TextureCache::getInstance().addImage(folderOf(path) + name);
                atlas->_pages.push_back({name, RefPtr<Texture2D>(texture)});
            }
        } else if (word == "region" && !atlas->_pages.empty()) {
            float x = 0, y = 0, w = 0, h = 0;
            // A repeated region name is refused too, so findRegion has one possible answer.
            ok = static_cast<bool>(words >> name >> x >> y >> w >> h) && !(words >> rest) && w >= 0 && h >= 0 &&
                 !atlas->findRegion(name);
            if (ok) atlas->_regions.push_back({name, atlas->_pages.size() - 1, Rect(x, y, w, h)});
        }
        if (!ok) {
            log("SkeletonAtlas: %s line %d not understood: %s", path.c_str(), number, line.c_str());
            return nullptr;
        }
    }
    return atlas;
}

// The pointer leads into _regions and lasts no longer than the atlas.
const AtlasRegion* SkeletonAtlas::findRegion(const std::string& name) const {
    auto it = std::find_if(_regions.begin(), _regions.end(), [&](const AtlasRegion& r) { return r.name == name; });
    return it == _regions.end() ? nullptr : &*it;
}

}  // namespace eng
