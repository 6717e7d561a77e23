/*
 * Checks how menus and their items take touches, which image they show and when they call back.
 * The fixture puts a menu above a layer that claims whatever reaches it, so a touch leaves its
 * mark in one of two places: the list of senders if the button was activated, or the layer's
 * counter if the menu let it through. A press taken by the menu but not completed on the item
 * shows in neither. Toggles are tested on the same scene, with a second item added to the menu.
 */
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using eng::Menu;
using eng::MenuItemSprite;
using eng::Vec2;

namespace {

eng::Sprite* image(float w, float h) {
    return eng::Sprite::createWithTexture(eng::Texture2D::createBlank(int(w), int(h)));
}

// A screen layer that claims every touch, with a menu above it holding one 100 x 50 button
// centred on (200, 100): it covers x 150..250, y 75..125.
class MenuTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Counts the touches that the menu above did not take, and claims them by returning true.
        listener->onTouchBegan = [this](eng::Touch*, eng::Event*) { return ++layerTouches, true; };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);

        button = MenuItemSprite::create(image(100, 50), image(100, 50), image(100, 50),
                                        [this](eng::Ref* sender) { senders.push_back(sender); });
        button->setPosition(200, 100);
        menu = Menu::create({button});
        // A new menu sits in the middle of the window. Moved to the origin, it makes the button's
        // position the same as its window coordinates.
        menu->setPosition(Vec2());
        layer->addChild(menu, 1);
        // Run only once the tree is complete, so the tests start with the whole scene entered.
        runScene(scene);
    }

    eng::Layer* layer = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* button = nullptr;
    int layerTouches = 0;
    // Kept as raw pointers, to count activations and compare identities.
    std::vector<eng::Ref*> senders;
};

TEST_F(MenuTest, IsAWindowSizedLayerCentredInTheWindow) {
    Menu* fresh = Menu::create();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    EXPECT_EQ(fresh->getContentSize(), win);
    EXPECT_EQ(fresh->getPosition(), Vec2(win.width / 2, win.height / 2));
    EXPECT_TRUE(fresh->isEnabled());
}

// The size comes from the normal image. The images get a lower-left anchor but keep a position set
// beforehand, so the pressed one can sit slightly shifted, here by (4, 2).
TEST_F(MenuTest, AnItemTakesItsNormalImagesSizeWithImagesAtTheLowerLeft) {
    eng::Sprite* normal = image(80, 40);
    eng::Sprite* pressed = image(80, 40);
    pressed->setPosition(4, 2);
    auto* item = MenuItemSprite::create(normal, pressed);
    EXPECT_EQ(item->getContentSize(), eng::Size(80, 40));
    EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
    for (eng::Node* img : {item->getNormalImage(), item->getSelectedImage()}) {
        EXPECT_EQ(img->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(img->getParent(), item);
    }
    EXPECT_EQ(pressed->getPosition(), Vec2(4, 2));
}

// A touch the system cancels activates nothing, wherever it is.
TEST_F(MenuTest, ActivatesWhenTheTouchEndsOnTheItem) {
    // Edges belong to the button: x = 250 still hits and x = 251 does not. A touch that begins
    // outside goes to the layer and cannot activate the item by ending on it, while one that
    // begins on it stays with the menu wherever it ends.
    struct Case {
        const char* name;
        Vec2 down, up;
        size_t activations;
        int layerTouches;
        bool cancelled = false;
    } cases[] = {
        {"tap in the middle", {200, 100}, {200, 100}, 1, 0},
        {"tap on the lower-left corner", {150, 75}, {150, 75}, 1, 0},
        {"tap on the upper-right corner", {250, 125}, {250, 125}, 1, 0},
        {"down on it, up elsewhere", {200, 100}, {400, 400}, 0, 0},
        {"down just outside", {251, 100}, {200, 100}, 0, 1},
        {"down on it, cancelled on it", {200, 100}, {200, 100}, 0, 0, true},
    };
    for (const auto& c : cases) {
        senders.clear();
        layerTouches = 0;
        touchDown(c.down);
        // Pressing alone must not call back, so this is checked before the finger is lifted.
        EXPECT_TRUE(senders.empty()) << c.name << ": not on touch-began";
        c.cancelled ? touchCancel(c.up) : touchUp(c.up);
        EXPECT_EQ(senders.size(), c.activations) << c.name;
        EXPECT_EQ(layerTouches, c.layerTouches) << c.name;
        // Whichever way the touch ended, the button must not be left looking pressed.
        EXPECT_FALSE(button->getSelectedImage()->isVisible()) << c.name;
    }
}

TEST_F(MenuTest, TheCallbackGetsTheItemAsSender) {
    tap({200, 100});
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], button);
}

TEST_F(MenuTest, ShowsTheSelectedImageWhileTheFingerIsOnTheItem) {
    // Both halves matter: the selected image replaces the normal one and is not merely drawn over
    // it.
    auto showsSelected = [this] {
        return button->getSelectedImage()->isVisible() && !button->getNormalImage()->isVisible();
    };
    EXPECT_FALSE(showsSelected());
    touchDown({200, 100});
    EXPECT_TRUE(showsSelected());
    touchMove({300, 300});
    EXPECT_FALSE(showsSelected());
    // Coming back onto the item with the same touch presses it again, so the release at (210, 110)
    // counts as one activation.
    touchMove({210, 110});
    EXPECT_TRUE(showsSelected());
    touchUp({210, 110});
    EXPECT_FALSE(showsSelected());
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(MenuTest, IgnoresItemsThatCannotBePressed) {
    // The setter both blocks and unblocks, so each case can put the button back into working order
    // for the next.
    struct Case {
        const char* name;
        std::function<void(bool blocked)> set;
    } cases[] = {
        {"disabled item", [this](bool blocked) { button->setEnabled(!blocked); }},
        {"invisible item", [this](bool blocked) { button->setVisible(!blocked); }},
        {"disabled menu", [this](bool blocked) { menu->setEnabled(!blocked); }},
        {"invisible menu", [this](bool blocked) { menu->setVisible(!blocked); }},
        {"invisible ancestor", [this](bool blocked) { layer->setVisible(!blocked); }},
        // At scale 0 the item covers no point, its own position included.
        {"item at scale 0", [this](bool blocked) { button->setScale(blocked ? 0.0f : 1.0f); }},
    };
    for (const auto& c : cases) {
        layerTouches = 0;
        c.set(true);
        tap({200, 100});
        // Undone before the checks, so the cases do not add up.
        c.set(false);
        EXPECT_TRUE(senders.empty()) << c.name;
        // This also holds when the layer itself is the hidden ancestor: that stops the menu inside
        // it, but not the layer's own listener.
        EXPECT_EQ(layerTouches, 1) << c.name << ": the layer below gets the touch";
    }
    // With all the blocks lifted the same tap works again, so it was the blocks that stopped the
    // earlier ones.
    tap({200, 100});
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(MenuTest, ATouchLostWhileInputWasOffDoesNotBlockTheNext) {
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    touchDown({200, 100});
    // With input off the release never reaches the menu, which is left with a press that has no
    // end. The next tap must still go through, and activate the button once.
    dispatcher->setEnabled(false);
    touchUp({200, 100});
    dispatcher->setEnabled(true);
    EXPECT_TRUE(senders.empty());
    tap({200, 100});
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(MenuTest, ADisabledItemShowsItsDisabledImage) {
    button->setEnabled(false);
    EXPECT_TRUE(button->getDisabledImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
    button->setEnabled(true);
    EXPECT_TRUE(button->getNormalImage()->isVisible());
    EXPECT_FALSE(button->getDisabledImage()->isVisible());
}

// The callback takes the menu out of the tree while the menu is still handling the touch that led
// to it, so that handling has to survive the removal.
TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    button->setCallback([this](eng::Ref*) { menu->removeFromParent(); });
    tap({200, 100});
    frames(1);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    tap({200, 100});
    // The first tap was taken by the button. The second finds no menu and falls through to the
    // layer, which makes one.
    EXPECT_EQ(layerTouches, 1);
}

TEST_F(MenuTest, ReinitReplacesTheImagesAndTheCallback) {
    eng::Sprite* bigger = image(120, 60);
    int calls = 0;
    button->initWithNormalSprite(bigger, image(120, 60), nullptr, [&calls](eng::Ref*) { ++calls; });
    EXPECT_EQ(button->getContentSize(), eng::Size(120, 60));
    EXPECT_EQ(button->getNormalImage(), bigger);
    EXPECT_EQ(button->getDisabledImage(), nullptr);
    // Only the new normal and selected images are left as children. The three old ones are gone,
    // and no disabled image was given.
    EXPECT_EQ(button->getChildrenCount(), 2u);
    tap({255, 125});  // inside the larger item only
    EXPECT_EQ(calls, 1);
    // The old callback must have been replaced, not kept beside the new one.
    EXPECT_TRUE(senders.empty());
}

// Adds a toggle with three items to the running menu, well away from the button. Its callback
// records the index it sees at that moment, which lets tests tell whether the toggle moved before
// or after calling back.
class MenuToggleTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (int i = 0; i < 3; ++i) states.push_back(MenuItemSprite::create(image(60, 60), image(60, 60)));
        toggle = eng::MenuItemToggle::createWithCallback(
            [this](eng::Ref* sender) {
                // The toggle is read through the fixture when the callback runs, by which time the
                // assignment around this lambda is done.
                ASSERT_EQ(sender, toggle);
                seen.push_back(toggle->getSelectedIndex());
            },
            states);
        toggle->setPosition(500, 500);
        menu->addChild(toggle);
    }

    std::vector<eng::MenuItem*> states;
    eng::MenuItemToggle* toggle = nullptr;
    std::vector<unsigned> seen;
};

// Starts at index 0, so four taps on three items give 1, 2, 0 and 1.
TEST_F(MenuToggleTest, MovesToTheNextItemWrappingBeforeItsCallback) {
    for (int i = 0; i < 4; ++i) tap({500, 500});
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0, 1}));
    EXPECT_EQ(toggle->getSelectedItem(), states[1]);
}

TEST_F(MenuToggleTest, SettingTheIndexCallsNothingAndShowsOnlyThatItem) {
    toggle->setSelectedIndex(2);
    // Out of range with three items, so it changes nothing: wrapped round, 7 would have given
    // index 1 in place of 2.
    toggle->setSelectedIndex(7);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(toggle->getSelectedIndex(), 2u);
    // The shown item is the toggle's only child; the others stay out of the tree until their turn.
    ASSERT_EQ(toggle->getChildrenCount(), 1u);
    EXPECT_EQ(toggle->getChildren()[0], states[2]);
    EXPECT_EQ(toggle->getContentSize(), eng::Size(60, 60));
}

TEST_F(MenuToggleTest, ThePressedLookIsTheShownItemsAndDisablingReachesEveryItem) {
    touchDown({500, 500});
    EXPECT_TRUE(states[0]->isSelected());
    touchUp({500, 500});
    EXPECT_FALSE(states[0]->isSelected());
    // Reaches the items that are not shown as well, so none of them comes up enabled later.
    toggle->setEnabled(false);
    for (auto* state : states) EXPECT_FALSE(state->isEnabled());
    tap({500, 500});
    // The one entry is from the press and release above. The tap on the disabled toggle adds none.
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
