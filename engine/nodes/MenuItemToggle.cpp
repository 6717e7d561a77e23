#include "engine/nodes/MenuItemToggle.h"

namespace eng {

MenuItemToggle* MenuItemToggle::createWithCallback(Callback callback, std::initializer_list<MenuItem*> items) {
    return createWithCallback(std::move(callback), std::vector<MenuItem*>(items));
}

MenuItemToggle* MenuItemToggle::createWithCallback(Callback callback, const std::vector<MenuItem*>& items) {
    MenuItemToggle* toggle = make<MenuItemToggle>();
    toggle->setCallback(std::move(callback));
    for (MenuItem* item : items) toggle->addSubItem(item);
    return toggle;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    _items.emplace_back(item);
    // The first sub-item is shown at once, so a toggle with items has a child and a size.
    if (_items.size() == 1) show(0);
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index < _items.size() && index != _index) show(index);
}

// The shown sub-item is the only child, centred; the toggle takes its size.
void MenuItemToggle::show(unsigned index) {
    // _items still holds the old sub-item, so removing it does not free it. The parent check
    // covers the first call, when the current sub-item is not attached yet.
    if (MenuItem* current = getSelectedItem(); current && current->getParent() == this) removeChild(current, false);
    _index = index;
    MenuItem* item = _items[index].get();
    const Size size = item->getContentSize();
    setContentSize(size);
    item->setPosition(size.width / 2, size.height / 2);
    addChild(item);
}

void MenuItemToggle::activate() {
    if (!_enabled) return;
    // With three items, index 2 goes to (2 + 1) % 3 = 0; an empty list is left out, as % 0 is
    // undefined.
    if (!_items.empty()) show(static_cast<unsigned>((_index + 1) % _items.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

// Menu calls this before activate(), so the old sub-item loses its selected look before the index
// moves on.
void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (auto& item : _items) item->setEnabled(enabled);
}

}  // namespace eng
