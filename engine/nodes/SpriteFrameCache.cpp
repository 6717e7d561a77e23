/*
 * Loads a sprite sheet in stages and keeps its frames by name. The XML is first read into a plain
 * list of names and rectangles, then the picture comes from the texture cache, and the two maps
 * change only once both have succeeded. One map leads from a frame name to its frame and owning
 * sheet, the other from a sheet to the names it added. Together they let a sheet be removed
 * without touching names that a later sheet took over.
 */
#include "engine/nodes/SpriteFrameCache.h"

#include <tinyxml2.h>

#include <cstdio>
#include <optional>

#include "engine/base/Log.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/FileUtils.h"

namespace eng {
namespace {

using tinyxml2::XMLElement;

// "{{x,y},{w,h}}", spaces allowed.
std::optional<Rect> parseRect(const char* text) {
    float x = 0, y = 0, w = 0, h = 0;
    // A space in the format matches any run of white space, even none, so "{{2,4},{32,16}}" and "{
    // {2, 4}, {32, 16} }" both give x 2, y 4, w 32, h 16. Fewer than four numbers read means no
    // rectangle.
    if (!text || std::sscanf(text, " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return std::nullopt;
    return Rect(x, y, w, h);
}

// The value element after <key>name</key> in a plist dictionary.
XMLElement* valueOf(XMLElement* dict, const char* name) {
    // A null dict skips the loop and gives null, so callers can pass on the result of a lookup
    // that failed.
    for (XMLElement* key = dict ? dict->FirstChildElement("key") : nullptr; key; key = key->NextSiblingElement("key")) {
        if (key->GetText() && std::string(key->GetText()) == name) return key->NextSiblingElement();
    }
    return nullptr;
}

struct Frame {
    std::string name;
    Rect rect;
};

std::optional<std::vector<Frame>> readFrames(const std::string& text, std::string& problem) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        problem = doc.ErrorStr();
        return std::nullopt;
    }
    XMLElement* plist = doc.FirstChildElement("plist");
    XMLElement* frames = valueOf(plist ? plist->FirstChildElement("dict") : nullptr, "frames");
    if (!frames || std::string(frames->Name()) != "dict") {
        problem = "no \"frames\" dictionary";
        return std::nullopt;
    }
    std::vector<Frame> result;
    for (XMLElement* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        XMLElement* entry = key->NextSiblingElement();
        XMLElement* rect = valueOf(entry, "frame");
        if (!rect) rect = valueOf(entry, "textureRect");
        auto parsed = parseRect(rect ? rect->GetText() : nullptr);
        // One bad entry rejects the whole sheet, so the caller never receives a partial list.
        if (!key->GetText() || !parsed) {
            problem = std::string("frame without a rectangle: ") + (key->GetText() ? key->GetText() : "");
            return std::nullopt;
        }
        result.push_back({key->GetText(), *parsed});
    }
    return result;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    // Tested first so that a missing list is one log line, ours.
    const FileUtils& files = FileUtils::getInstance();
    const std::string text = files.isFileExist(plist) ? files.getStringFromFile(plist) : "";
    std::string problem = "cannot read it";
    auto frames = text.empty() ? std::nullopt : readFrames(text, problem);
    if (!frames) {
        log("SpriteFrameCache: sheet %s not loaded: %s", plist.c_str(), problem.c_str());
        return false;
    }
    Texture2D* texture = TextureCache::getInstance().addImage(textureFile);
    if (!texture) {
        log("SpriteFrameCache: sheet %s not loaded: no picture %s", plist.c_str(), textureFile.c_str());
        return false;
    }
    // Comes after both failure checks, so a failed reload keeps the old frames, and before the
    // next line, because it erases the very entry that names will refer to.
    removeSpriteFramesFromFile(plist);
    std::vector<std::string>& names = _sheets[plist];
    for (const Frame& f : *frames) {
        _frames[f.name] = {RefPtr<SpriteFrame>(SpriteFrame::createWithTexture(texture, f.rect)), plist};
        names.push_back(f.name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const { return _sheets.count(plist) > 0; }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = _sheets.find(plist);
    if (sheet == _sheets.end()) return;
    for (const std::string& name : sheet->second) {
        auto it = _frames.find(name);
        // If sheets A and B both define "x" and B came later, "x" belongs to B while A's list
        // still names it; removing A must then leave it.
        if (it != _frames.end() && it->second.sheet == plist) _frames.erase(it);
    }
    _sheets.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _sheets.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second.frame.get();
}

}  // namespace eng
