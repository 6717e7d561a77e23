/*
 * Builds sprites from files, textures or frames. Both the factories and the init methods turn
 * their input into a sprite frame and end in setSpriteFrame, so a failed load travels down as null
 * and comes out as null or false.
 */
#include "engine/nodes/Sprite.h"

#include "engine/nodes/TextureCache.h"

namespace eng {
namespace {
Rect wholeOf(const Texture2D* texture) { return Rect(Vec2(), texture->getContentSize()); }
}  // namespace

Sprite* Sprite::create() { return make<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::getInstance().addImage(file));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // Tested here because wholeOf reads the texture's size.
    return texture ? createWithTexture(texture, wholeOf(texture)) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    // Refused before a sprite is made, so a failed load creates no node.
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::getInstance().addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(TextureCache::getInstance().addImage(file), rect);
}

// The && stops at a null texture before wholeOf would use it.
bool Sprite::initWithTexture(Texture2D* texture) { return texture && initWithTexture(texture, wholeOf(texture)); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    _frame = frame;
    // The size is taken at this moment. After a setRect on the same frame, getTextureRect follows
    // but the content size does not until the frame is set again.
    setContentSize(frame->getRect().size);
}

}  // namespace eng
