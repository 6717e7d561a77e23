/*
 * Wraps part of a texture in an autoreleased frame; a picture that the texture cache cannot supply
 * arrives as null and comes back as null.
 */
#include "engine/nodes/SpriteFrame.h"

#include "engine/nodes/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(file), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame(texture, rect);
    frame->autorelease();
    return frame;
}

}  // namespace eng
