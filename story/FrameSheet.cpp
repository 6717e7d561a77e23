/*
 * Cuts cells out of a picture held in the texture cache, either one as a sprite or several as an
 * animation. Both functions carry on when the sheet is missing.
 */
#include "story/FrameSheet.h"

#include <vector>

#include "engine/nodes/Animation.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "services/LumoRes.h"

namespace FrameSheet {

eng::Sprite* sprite(const std::string& path, const eng::Rect& cell) {
    eng::Texture2D* sheet = eng::TextureCache::getInstance().addImage(path);
    if (!sheet) {
        LumoRes::reportMissing(path);
        return eng::Sprite::create();
    }
    return eng::Sprite::createWithTexture(sheet, cell);
}

eng::Animation* animation(const std::string& path, std::initializer_list<eng::Rect> cells, float delay,
                          unsigned loops) {
    eng::Texture2D* sheet = eng::TextureCache::getInstance().addImage(path);
    std::vector<eng::SpriteFrame*> frames;
    // A null frame stands in for each cell, keeping the count: two cells at 0.2 s and three loops
    // still make 1.2 s.
    for (const eng::Rect& cell : cells) frames.push_back(sheet ? eng::SpriteFrame::createWithTexture(sheet, cell) : nullptr);
    return eng::Animation::createWithSpriteFrames(frames, delay, loops);
}

}  // namespace FrameSheet
