#pragma once
// The message boxes of a desktop window, shown as a device shows them: over the app, which
// is dimmed, a box with its title, its text and an OK button. While one shows it takes
// every touch that begins and the back key; its button (a press let go on it) or the back
// key closes it, and nothing else happens, as on a device. A box asked for while another
// shows comes on top of it. Boxes may be asked for from any thread and show from the next
// frame drawn; everything else runs on the engine's thread.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/platform/MessageBoxBackend.h"

namespace eng {

class WindowMessageBoxes final : public MessageBoxBackend {
public:
    void show(const std::string& message, const std::string& title) override;
    bool showing() const;

    // A finger in pixels of a window of this size (origin top left). Down: true when a box
    // shows, which then takes the finger until it lifts.
    bool fingerDown(const Vec2& pixel, const Size& window);
    void fingerMoved(const Vec2& pixel, const Size& window);
    void fingerUp(const Vec2& pixel, const Size& window);
    // Closes the box on top: true when one showed.
    bool back();

    // The box on top over a window of this size, one point a pixel, origin bottom left;
    // null when none shows.
    const Node* picture(const Size& window);

private:
    struct Box {
        uint64_t serial;
        std::string message;
        std::string title;
    };

    // The top box's serial, 0 when none shows.
    uint64_t top() const;
    void close(uint64_t serial);
    // The nodes of the top box for this window, made again when either has changed.
    void build(const Size& window);
    bool onButton(const Vec2& pixel, const Size& window);
    void press(bool pressed);

    mutable std::mutex _mutex;
    std::vector<Box> _boxes;
    uint64_t _lastSerial = 0;

    RefPtr<Node> _picture;
    uint64_t _builtFor = 0;
    Size _builtSize;
    Rect _button;  // in the picture's points
    RefPtr<Node> _pressedLook;
    uint64_t _pressedBox = 0;  // the box whose button the finger went down on
};

}  // namespace eng
