// The page's picture parts.
#include "story/StoryPage.h"

#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoRes.h"
#include "services/screen/Pictures.h"

eng::Sprite* StoryPage::addPart(const char* picture, const eng::Vec2& position, const PartAnchor& anchor,
                                const eng::Rect& cell) {
    // Both sides must be positive: a cell of 120 by 0 still counts as a plain picture.
    const bool fromSheet = cell.size.width > 0 && cell.size.height > 0;
    eng::Sprite* part = fromSheet ? spriteFromPath(picture, cell) : LumoRes::createSprite(picture, false);
    part->setPosition(position);
    // The position is already in place here, so a moved anchor has a placed picture to hold still.
    if (anchor.keepPicture)
        GlobalVar::setAnchor(part, anchor.point);
    else
        part->setAnchorPoint(anchor.point);
    addChild(part);
    return part;
}
