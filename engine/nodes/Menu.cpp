#include "engine/nodes/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace eng {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

bool Menu::init() {
    Layer::init();
    const Size win = Director::getInstance()->getWinSize();
    // A layer's position is its lower-left corner, so an item at (0, 0) in the menu sits at the
    // window's centre.
    setPosition(win.width / 2, win.height / 2);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    _listener->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    _listener->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    _listener->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

void Menu::onExit() {
    Director::getInstance()->getEventDispatcher()->removeEventListener(_listener.get());
    // No touch events arrive once the listener is gone, so a press still under way is dropped
    // here; otherwise the item would keep its selected look.
    touchCancelled();
    Layer::onExit();
}

// Walks the sorted children backwards, so the highest z order wins and, among equals, the latest
// arrival. The point is taken into the item's space through the inverse transform, so a rotated or
// scaled item is hit by its shape as shown.
MenuItem* Menu::itemAt(const Vec2& location) const {
    const_cast<Menu*>(this)->sortChildren();
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isEnabled() || !item->isVisibleOnScreen()) continue;
        // An item without area (no picture, or at scale 0) cannot be touched.
        const Size size = item->getContentSize();
        const AffineTransform toWorld = item->getNodeToWorldTransform();
        if (size.width <= 0 || size.height <= 0 || !toWorld.isInvertible()) continue;
        if (Rect(0, 0, size.width, size.height).containsPoint(toWorld.inverse().apply(location))) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A finger that begins again was let go without an end reaching the menu.
    if (_tracking && touch->getID() == _touchId) touchCancelled();
    // A second finger is refused while the first is tracked, and a refused touch is not claimed.
    if (_tracking || !_enabled || !isVisibleOnScreen()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    _tracking = true;
    _touchId = touch->getID();
    _pressed = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    MenuItem* under = itemAt(touch->getLocation());
    // Moving within one item changes nothing. Sliding off leaves _pressed null while tracking goes
    // on, so sliding back, or onto another item, selects again.
    if (under == _pressed.get()) return;
    if (_pressed) _pressed->unselected();
    _pressed = under;
    if (under) under->selected();
}

void Menu::touchEnded(Touch* touch) {
    MenuItem* under = itemAt(touch->getLocation());
    // The press state is cleared before the callback runs, and the local reference keeps the item
    // alive until the end.
    RefPtr<MenuItem> item = std::move(_pressed);
    _tracking = false;
    if (!item) return;
    item->unselected();
    // Last: the callback may remove this menu.
    if (item.get() == under) item->activate();
}

void Menu::touchCancelled() {
    if (_pressed) _pressed->unselected();
    _pressed = nullptr;
    _tracking = false;
}

}  // namespace eng
