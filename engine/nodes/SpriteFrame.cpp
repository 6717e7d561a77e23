/*
 * Makes frames from a picture and a rectangle, passing a failed load on as a null frame.
 */
#include "engine/nodes/SpriteFrame.h"

#include "engine/nodes/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(file), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return texture ? make<SpriteFrame>(texture, rect) : nullptr;
}

}  // namespace eng
