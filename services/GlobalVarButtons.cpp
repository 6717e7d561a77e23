// Extra pictures and labels on three-image buttons.
#include <array>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"

namespace {

// Builds a second label with the same font, box, colours, position, tag and text as the source,
// which must not be null. The font is read by kind: a system font has a name and a size, any other
// label hands over its TTF configuration. What is not set here keeps the value of a new label.
eng::Label* copyLabel(const eng::Label* source) {
    eng::Label* copy = eng::Label::create();
    if (source->isSystemFont()) {
        copy->setSystemFontName(source->getSystemFontName());
        copy->setSystemFontSize(source->getSystemFontSize());
    } else {
        copy->setTTFConfig(source->getTTFConfig());
    }
    copy->setDimensions(source->getDimensions().width, source->getDimensions().height);
    // Wrapped like the original, so the pressed look shows the same lines.
    copy->setMaxLineWidth(source->getMaxLineWidth());
    copy->setAlignment(source->getHorizontalAlignment(), source->getVerticalAlignment());
    copy->setColor(source->getColor());
    copy->setTextColor(source->getTextColor());
    copy->setPosition(source->getPosition());
    copy->setOverflow(source->getOverflow());
    copy->setTag(source->getTag());
    copy->setString(source->getString());
    return copy;
}

// A source with no sprite frame gives an empty sprite, which still takes over the transform,
// colour, name and visibility below.
eng::Sprite* copySprite(const eng::Sprite* source) {
    eng::Sprite* copy = source->getSpriteFrame() ? eng::Sprite::createWithSpriteFrame(source->getSpriteFrame())
                                                 : eng::Sprite::create();
    copy->setScale(source->getScaleX(), source->getScaleY());
    copy->setPosition(source->getPosition());
    copy->setColor(source->getColor());
    copy->setRotation(source->getRotation());
    copy->setLocalZOrder(source->getLocalZOrder());
    copy->setName(source->getName());
    copy->setOpacity(source->getOpacity());
    copy->setVisible(source->isVisible());
    return copy;
}

}  // namespace

// Slot i of the extras belongs to slot i of the images, so an extra appears only while the button
// shows the matching image.
void GlobalVar::addChildNodeToButton(eng::Node* normal, eng::Node* selected, eng::Node* disabled,
                                     eng::MenuItemSprite* button, bool keepPlace, float dx, float dy) {
    if (!button) return;
    const std::array<eng::Node*, 3> images{button->getNormalImage(), button->getSelectedImage(),
                                           button->getDisabledImage()};
    for (eng::Node* image : images) {
        if (image) image->setCascadeColorEnabled(true);
    }
    for (eng::Node* image : images) {
        if (image) image->setCascadeOpacityEnabled(true);
    }

    // Extras become children of an image, so their positions count from its corner; half the
    // button's size stands for the centre of each image.
    const eng::Size& size = button->getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    const std::array<eng::Node*, 3> extras{normal, selected, disabled};
    for (size_t i = 0; i < extras.size(); ++i) {
        eng::Node* extra = extras[i];
        // An extra without its image is left without a parent and its position is not changed.
        if (!extra || !images[i]) continue;
        images[i]->addChild(extra);
        if (keepPlace) {
            // Turns a position beside the button into one inside it, taking the button's position
            // as its centre. With a 200 x 80 button at (300, 240), an extra at (330, 250) moves to
            // (130, 50), which is still 30 right of and 10 above the centre.
            extra->setPosition(extra->getPosition() + centre - button->getPosition());
        } else {
            extra->setPosition(centre + eng::Vec2(dx, dy));
        }
    }
}

void GlobalVar::addChildNodeToButton(eng::Label* label, eng::MenuItemSprite* button, bool keepPlace, float dx,
                                     float dy) {
    if (!label || !button) return;
    // Both copies are made before the call, so they carry the label's position from before it is
    // rewritten and all three end up at the same spot.
    addChildNodeToButton(label, copyLabel(label), copyLabel(label), button, keepPlace, dx, dy);
}

void GlobalVar::addChildNodeToButton(eng::Sprite* sprite, eng::MenuItemSprite* button, bool keepPlace, float dx,
                                     float dy) {
    if (!sprite || !button) return;
    addChildNodeToButton(sprite, copySprite(sprite), copySprite(sprite), button, keepPlace, dx, dy);
}
