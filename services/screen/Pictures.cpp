/*
 * Loads pictures as textures, sprites and animations. The sprite functions that take a path go
 * through textureFromPath, which reports a missing file; they then give an empty sprite, so
 * callers still have a node to place.
 */
#include "services/screen/Pictures.h"

#include <vector>

#include "engine/nodes/Animation.h"
#include "engine/nodes/TextureCache.h"
#include "services/LumoRes.h"

eng::Texture2D* textureFromPath(const std::string& path) {
    eng::Texture2D* texture = eng::TextureCache::getInstance().addImage(path);
    if (!texture) LumoRes::reportMissing(path);
    return texture;
}

eng::Sprite* addPicture(eng::Node* parent, const std::string& name, const eng::Vec2& at) {
    eng::Sprite* sprite = LumoRes::createSprite(name, false);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

eng::Sprite* spriteFromPath(const std::string& path) {
    eng::Texture2D* texture = textureFromPath(path);
    return texture ? eng::Sprite::createWithTexture(texture) : eng::Sprite::create();
}

eng::Sprite* spriteFromPath(const std::string& path, const eng::Rect& cell) {
    eng::Texture2D* texture = textureFromPath(path);
    return texture ? eng::Sprite::createWithTexture(texture, cell) : eng::Sprite::create();
}

eng::Animation* animationFromPath(const std::string& path, std::initializer_list<eng::Rect> cells, float delay,
                                  unsigned loops) {
    // The copy into a vector picks the other overload; passing cells on as it is would call this
    // function again.
    return animationFromPath(path, std::vector<eng::Rect>(cells), delay, loops);
}

eng::Animation* animationFromPath(const std::string& path, const std::vector<eng::Rect>& cells, float delay,
                                  unsigned loops) {
    // The part showing this sheet has already reported it missing.
    eng::Texture2D* sheet = eng::TextureCache::getInstance().addImage(path);
    std::vector<eng::SpriteFrame*> frames;
    // A missing sheet gives one null per cell, so four cells still hand on four entries.
    for (const eng::Rect& cell : cells)
        frames.push_back(sheet ? eng::SpriteFrame::createWithTexture(sheet, cell) : nullptr);
    return eng::Animation::createWithSpriteFrames(frames, delay, loops);
}
