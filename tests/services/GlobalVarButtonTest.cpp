/*
 * Checks how GlobalVar hangs extra content on the three images of a menu button. One form takes a
 * separate node for each image; the sprite and label forms take one node, put it on the normal
 * image and make copies for the other two. The fixture writes small pictures to a temporary folder
 * and builds the button from them, so expected positions follow from the picture size. The tests
 * then look at each image's children for parent, position and copied properties.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "services/GlobalVar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

using eng::Node;
using eng::Vec2;

// The button is 100 x 60 and stands at (300, 200). Its images have their centre at (50, 30), from
// which the expected positions are worked out.
class AddChildNodeToButton : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(fixtures::writePng(assets.file("button.png"), 100, 60));
        ASSERT_TRUE(fixtures::writePng(assets.file("star.png"), 20, 10));
        eng::FileUtils::getInstance().setSearchPath(assets.path());
        // Three sprites of the same file, not one shared: each image has to be a parent of its
        // own.
        button = eng::MenuItemSprite::create(picture("button.png"), picture("button.png"), picture("button.png"));
        button->setPosition(300, 200);
    }
    void TearDown() override {
        // The cache and the search path outlive a test. Each test writes the same file names into
        // its own folder, so both are cleared for the next one.
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPath("");
        EngineTest::TearDown();
    }

    static eng::Sprite* picture(const char* name) { return eng::Sprite::create(name); }
    // Index 0 is the normal image, 1 the selected and 2 the disabled one, in the order in which
    // addChildNodeToButton() takes its nodes.
    Node* image(size_t i) const {
        Node* images[] = {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()};
        return images[i];
    }

    fixtures::TempDir assets;
    eng::MenuItemSprite* button = nullptr;
};

// With keep-place false the node lands at the image's centre plus the offset: (50 + 4, 30 - 6) =
// (54, 24).
TEST_F(AddChildNodeToButton, PutsEachNodeOnItsImageAtTheCentrePlusOffset) {
    Node* nodes[] = {Node::create(), Node::create(), Node::create()};
    GlobalVar::addChildNodeToButton(nodes[0], nodes[1], nodes[2], button, false, 4, -6);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(nodes[i]->getParent(), image(i)) << i;
        EXPECT_EQ(nodes[i]->getPosition(), Vec2(54, 24)) << i;
        // Both cascades must be on for the button's tint and fade to reach the added node through
        // its image.
        EXPECT_TRUE(image(i)->isCascadeColorEnabled()) << i;
        EXPECT_TRUE(image(i)->isCascadeOpacityEnabled()) << i;
    }
}

// The shift is (50, 30) - (300, 200) = (-250, -170), which takes (310, 205) to (60, 35). The
// offset of 99 is there to show that keep-place ignores it.
TEST_F(AddChildNodeToButton, KeepPlaceMovesByTheItemsCentreLessItsPosition) {
    Node* nodes[] = {Node::create(), Node::create(), Node::create()};
    for (Node* node : nodes) node->setPosition(310, 205);
    GlobalVar::addChildNodeToButton(nodes[0], nodes[1], nodes[2], button, true, 99, 99);
    for (Node* node : nodes) EXPECT_EQ(node->getPosition(), Vec2(60, 35));
}

// The colour and opacity set on the button pass down through the image to the node. The nodes keep
// their default colour and opacity, so what they display is exactly the button's values.
TEST_F(AddChildNodeToButton, ButtonTintAndFadeReachTheAddedNodes) {
    Node* nodes[] = {Node::create(), Node::create(), Node::create()};
    GlobalVar::addChildNodeToButton(nodes[0], nodes[1], nodes[2], button, false, 0, 0);
    button->setColor(eng::Color3B::GRAY);
    button->setOpacity(100);
    for (Node* node : nodes) {
        EXPECT_EQ(node->getDisplayedColor(), eng::Color3B::GRAY);
        EXPECT_EQ(node->getDisplayedOpacity(), 100);
    }
}

// The star is given values that differ from a new sprite's, so a property missed in copying shows
// up as a mismatch.
TEST_F(AddChildNodeToButton, SpriteFormAddsTwoCopiesOfTheSprite) {
    eng::Sprite* star = picture("star.png");
    star->setScale(1.5f, 0.5f);
    star->setColor(eng::Color3B::RED);
    star->setRotation(30);
    star->setLocalZOrder(4);
    star->setName("star");
    star->setOpacity(120);
    star->setVisible(false);

    GlobalVar::addChildNodeToButton(star, button, false, 0, 0);

    ASSERT_EQ(star->getParent(), image(0));
    // Starts at 1, since image 0 holds the star itself.
    for (size_t i = 1; i < 3; ++i) {
        // Stops the test on an empty image, where front() would be undefined.
        ASSERT_EQ(image(i)->getChildrenCount(), 1u) << i;
        auto* copy = dynamic_cast<eng::Sprite*>(image(i)->getChildren().front());
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, star);
        EXPECT_EQ(copy->getSpriteFrame(), star->getSpriteFrame());
        EXPECT_EQ(copy->getScaleX(), 1.5f);
        EXPECT_EQ(copy->getScaleY(), 0.5f);
        // The star was never placed and the offset is zero, so the copy sits at the centre of its
        // image.
        EXPECT_EQ(copy->getPosition(), Vec2(50, 30));
        EXPECT_EQ(copy->getColor(), eng::Color3B::RED);
        EXPECT_EQ(copy->getRotation(), 30);
        EXPECT_EQ(copy->getLocalZOrder(), 4);
        EXPECT_EQ(copy->getName(), "star");
        EXPECT_EQ(copy->getOpacity(), 120);
        EXPECT_FALSE(copy->isVisible());
    }
}

// The label form must carry over the text, font, box, alignment and overflow as well as the common
// node properties.
TEST_F(AddChildNodeToButton, LabelFormAddsTwoCopiesOfTheLabel) {
    eng::Label* label = eng::Label::createWithTTF("Main", "fonts/Arial.ttf", 30, {120, 40}, eng::TextHAlignment::RIGHT,
                                                  eng::TextVAlignment::BOTTOM);
    label->setColor(eng::Color3B::YELLOW);
    // The text colour is separate from the node colour set above, and a copy needs both.
    label->setTextColor({1, 2, 3, 4});
    label->setOverflow(eng::Label::Overflow::SHRINK);
    label->setTag(12);

    GlobalVar::addChildNodeToButton(label, button, true, 0, 0);

    ASSERT_EQ(label->getParent(), image(0));
    for (size_t i = 1; i < 3; ++i) {
        ASSERT_EQ(image(i)->getChildrenCount(), 1u) << i;
        auto* copy = dynamic_cast<eng::Label*>(image(i)->getChildren().front());
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, label);
        EXPECT_EQ(copy->getString(), "Main");
        EXPECT_EQ(copy->getTTFConfig().fontFilePath, "fonts/Arial.ttf");
        EXPECT_EQ(copy->getTTFConfig().fontSize, 30);
        EXPECT_EQ(copy->getDimensions(), eng::Size(120, 40));
        EXPECT_EQ(copy->getHorizontalAlignment(), eng::TextHAlignment::RIGHT);
        EXPECT_EQ(copy->getVerticalAlignment(), eng::TextVAlignment::BOTTOM);
        EXPECT_EQ(copy->getColor(), eng::Color3B::YELLOW);
        EXPECT_EQ(copy->getTextColor(), (eng::Color4B{1, 2, 3, 4}));
        EXPECT_EQ(copy->getOverflow(), eng::Label::Overflow::SHRINK);
        EXPECT_EQ(copy->getTag(), 12);
        // Keep-place is on here, so the copy is compared with the label after its own move instead
        // of with a fixed point.
        EXPECT_EQ(copy->getPosition(), label->getPosition());
    }
}

// A system font label is described by a font name and size, not by a TTF file, so its copy has to
// be made in another way.
TEST_F(AddChildNodeToButton, SystemFontLabelsCopyTheirFont) {
    eng::Label* label = eng::Label::createWithSystemFont("Hi", "Arial", 18);
    GlobalVar::addChildNodeToButton(label, button, false, 0, 0);
    auto* copy = dynamic_cast<eng::Label*>(image(1)->getChildren().front());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isSystemFont());
    EXPECT_EQ(copy->getSystemFontName(), "Arial");
    EXPECT_EQ(copy->getSystemFontSize(), 18);
}

// This button has no selected or disabled picture. The nodes meant for those images stay without a
// parent, while the normal image still gets its own.
TEST_F(AddChildNodeToButton, MissingImagesAndNullsAreSkipped) {
    eng::MenuItemSprite* plain = eng::MenuItemSprite::create(picture("button.png"), nullptr);
    Node* nodes[] = {Node::create(), Node::create(), Node::create()};
    GlobalVar::addChildNodeToButton(nodes[0], nodes[1], nodes[2], plain, false, 0, 0);
    EXPECT_EQ(nodes[0]->getParent(), plain->getNormalImage());
    EXPECT_EQ(nodes[1]->getParent(), nullptr);
    EXPECT_EQ(nodes[2]->getParent(), nullptr);

    GlobalVar::addChildNodeToButton(nullptr, nullptr, nullptr, button, false, 0, 0);
    GlobalVar::addChildNodeToButton(Node::create(), nullptr, nullptr, nullptr, false, 0, 0);
    // The cast picks the overload: a bare nullptr would fit both the sprite and the label form.
    GlobalVar::addChildNodeToButton(static_cast<eng::Sprite*>(nullptr), button, false, 0, 0);
    GlobalVar::addChildNodeToButton(static_cast<eng::Label*>(nullptr), button, false, 0, 0);
    // None of the calls with a null node or a null button may leave a child on the fixture's
    // button.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(image(i)->getChildrenCount(), 0u);
}

}  // namespace
