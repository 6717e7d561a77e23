#pragma once
// A connection to an X server that handles an app's window as a person and a window
// manager would: it finds the window, reads its pixels, resizes it, clicks in it, types at
// it and closes it, all with real X events (XTEST for the mouse and keys).
#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/desktop/RunnerProcess.h"

namespace test {

// RGB, 8 bits a channel, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    bool empty() const { return rgb.empty(); }
};

class XClient {
public:
    // Empty, with the reason, when the display takes no connection or has no XTEST.
    static std::unique_ptr<XClient> connect(const std::string& display, std::string* why);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The shown top-level window of the process; 0 when there is none within the limit.
    ::Window waitForWindow(pid_t pid, Seconds limit);
    // What the window shows (the part of w x h pixels at x, y when given); empty when it
    // cannot be read.
    Picture grab(::Window window);
    Picture grab(::Window window, int x, int y, int w, int h);
    // The window's size in pixels.
    bool size(::Window window, int* width, int* height);
    // Resized from its bottom right corner, as a person drags it; true once the server has done it.
    bool resize(::Window window, int width, int height, Seconds limit);
    // A left click at a pixel of the window, pressed and released there.
    void click(::Window window, int x, int y);
    // A key pressed and released with the window focused.
    void type(::Window window, const char* keyName);
    // The window manager's close request, as the close button of its frame sends it.
    void close(::Window window);
    // As a window manager minimises a window (it unmaps it) and restores it (maps it again);
    // true once the server has done it.
    bool minimise(::Window window, Seconds limit);
    bool restore(::Window window, Seconds limit);

private:
    explicit XClient(Display* display) : _display(display) {}
    bool mapState(::Window window, int state, Seconds limit);

    Display* _display;
};

}  // namespace test
