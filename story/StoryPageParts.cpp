// The page's picture parts.
#include "story/StoryPage.h"

#include "engine/nodes/Sprite.h"
#include "services/LumoRes.h"
#include "services/screen/Pictures.h"

namespace {

// Moves the anchor and the position together so the picture stays where it is and then
// turns and scales about the new point. Parts are placed at scale 1, so the scale is
// left out.
void keepPictureWhileAnchoring(eng::Sprite* sprite, const eng::Vec2& anchor) {
    const eng::Vec2 shift = anchor - sprite->getAnchorPoint();
    const eng::Size& size = sprite->getContentSize();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(sprite->getPosition() + eng::Vec2(size.width * shift.x, size.height * shift.y));
}

}  // namespace

eng::Sprite* StoryPage::addPart(const char* picture, const eng::Vec2& position, const PartAnchor& anchor,
                                const eng::Rect& cell) {
    const bool fromSheet = cell.size.width > 0 && cell.size.height > 0;
    eng::Sprite* part = fromSheet ? spriteFromPath(picture, cell) : LumoRes::createSprite(picture, false);
    part->setPosition(position);
    if (anchor.keepPicture)
        keepPictureWhileAnchoring(part, anchor.point);
    else
        part->setAnchorPoint(anchor.point);
    addChild(part);
    return part;
}
