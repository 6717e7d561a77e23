#include "story/FrameSheet.h"

#include <exception>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Animation.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "services/LumoUserData.h"

namespace FrameSheet {
namespace {

// Reported like a missing picture of LumoRes: the flag is a hint for later runs, and a
// store that cannot take it must not stop the page.
void reportMissing(const std::string& path) {
    eng::log("HILANG %s", path.c_str());
    try {
        LumoUserData::SaveBoolData("assetLoaded", false);
    } catch (const std::exception& error) {
        eng::log("assetLoaded not stored: %s", error.what());
    }
}

}  // namespace

eng::Sprite* sprite(const std::string& path, const eng::Rect& cell) {
    eng::Texture2D* sheet = eng::TextureCache::getInstance().addImage(path);
    if (!sheet) {
        reportMissing(path);
        return eng::Sprite::create();
    }
    return eng::Sprite::createWithTexture(sheet, cell);
}

eng::Animation* animation(const std::string& path, std::initializer_list<eng::Rect> cells, float delay,
                          unsigned loops) {
    eng::Texture2D* sheet = eng::TextureCache::getInstance().addImage(path);
    std::vector<eng::SpriteFrame*> frames;
    for (const eng::Rect& cell : cells) frames.push_back(sheet ? eng::SpriteFrame::createWithTexture(sheet, cell) : nullptr);
    return eng::Animation::createWithSpriteFrames(frames, delay, loops);
}

}  // namespace FrameSheet
