#pragma once
// A full-window layer of menu items (by default centred in the window, like any layer;
// screens place it at (0, 0) so item positions are screen positions). While running it
// listens at its scene-graph priority and swallows the touches it claims: one that begins
// on a visible, enabled item, with the menu enabled and everything up the tree visible.
// The item shows its selected look while the finger is on it and is activated when the
// touch ends on it.
#include <initializer_list>
#include <vector>

#include "engine/input/EventListener.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItem.h"

namespace eng {

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void onEnter() override;
    void onExit() override;

private:
    // The topmost hittable item under a point, tested in the item's own space, edges inside.
    MenuItem* itemAt(const Vec2& location) const;
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled();

    RefPtr<EventListenerTouchOneByOne> _listener;
    RefPtr<MenuItem> _pressed;  // held: a callback may take the item away meanwhile
    bool _tracking = false;     // one finger at a time
    int _touchId = 0;
    bool _enabled = true;
};

}  // namespace eng
