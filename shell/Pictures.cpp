/*
 * Makes the shell's sprites by resource name or by direct path; a path that fails to load is
 * reported and replaced by an empty sprite.
 */
#include "shell/Pictures.h"

#include "services/LumoRes.h"

eng::Sprite* addPicture(eng::Node* parent, const std::string& name, const eng::Vec2& at) {
    eng::Sprite* sprite = LumoRes::createSprite(name, false);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

eng::Sprite* spriteFromPath(const std::string& path) {
    if (eng::Sprite* sprite = eng::Sprite::create(path)) return sprite;
    LumoRes::reportMissing(path);
    return eng::Sprite::create();
}
