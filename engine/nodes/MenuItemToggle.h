#pragma once
// An item that shows one of its sub-items at a time. Activating it first moves to the next
// sub-item (wrapping), then runs its callback, which so reads the new index. Setting the
// index directly runs nothing.
#include <initializer_list>
#include <vector>

#include "engine/nodes/MenuItem.h"

namespace eng {

class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* createWithCallback(Callback callback, std::initializer_list<MenuItem*> items);
    static MenuItemToggle* createWithCallback(Callback callback, const std::vector<MenuItem*>& items);

    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return _items; }
    // Out-of-range indexes are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return _index; }
    MenuItem* getSelectedItem() const { return _items.empty() ? nullptr : _items[_index].get(); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void show(unsigned index);

    std::vector<RefPtr<MenuItem>> _items;
    unsigned _index = 0;
};

}  // namespace eng
