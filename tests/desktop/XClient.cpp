#include "tests/desktop/XClient.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>

namespace test {
namespace {

// A request the server refuses (a window that went away, one not on the screen) fails that
// call only: the default handler would end the test.
int ignoreError(Display*, XErrorEvent*) { return 0; }

bool belongsTo(Display* display, ::Window window, pid_t pid) {
    // With True the atom is looked up, not created: None means no client has used the name yet, so
    // no window can carry the property.
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                                         &after, &data) == Success;
    // Xlib hands back format 32 items as longs, even where a long has 64 bits, so the value is
    // read as unsigned long and not as a 32-bit integer.
    const bool ours = read && data && format == 32 && count == 1 &&
                      *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
    if (data) XFree(data);
    return ours;
}

int mapStateOf(Display* display, ::Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) ? attributes.map_state : -1;
}

bool shown(Display* display, ::Window window) { return mapStateOf(display, window) == IsViewable; }

// One channel of a pixel, from its mask.
uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long top = mask >> shift;
    // Scales a channel of any width to 0..255. With mask 0xf800 the shift is 11 and top 31, so
    // pixel 0x8410 gives 16 * 255 / 31 = 131; an 8-bit channel comes out unchanged.
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / top);
}

}  // namespace

std::unique_ptr<XClient> XClient::connect(const std::string& name, std::string* why) {
    // Windows of several servers may be handled from several threads at once.
    static const bool threads = XInitThreads();
    if (!threads) {
        *why = "Xlib without threads";
        return nullptr;
    }
    // The handler is shared by the whole process, not held per connection. XInitThreads has to
    // come before the other Xlib calls.
    XSetErrorHandler(ignoreError);
    Display* display = XOpenDisplay(name.c_str());
    if (!display) {
        *why = "cannot connect to X display " + name;
        return nullptr;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        *why = "X display " + name + " has no XTEST";
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XClient>(new XClient(display));
}

XClient::~XClient() { XCloseDisplay(_display); }

::Window XClient::waitForWindow(pid_t pid, Seconds limit) {
    ::Window found = 0;
    waitUntil(
        [&] {
            ::Window root = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            // The tree is asked for anew on each poll, as windows come and go. Only direct
            // children of the root are looked at, and the first match in stacking order, from the
            // bottom, is taken.
            if (!XQueryTree(_display, DefaultRootWindow(_display), &root, &parent, &children, &count)) return false;
            for (unsigned int i = 0; i < count && !found; ++i)
                if (belongsTo(_display, children[i], pid) && shown(_display, children[i])) found = children[i];
            if (children) XFree(children);
            return found != 0;
        },
        limit);
    return found;
}

bool XClient::size(::Window window, int* width, int* height) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(_display, window, &attributes)) return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

Picture XClient::grab(::Window window) {
    int width = 0, height = 0;
    if (!size(window, &width, &height)) return {};
    return grab(window, 0, 0, width, height);
}

Picture XClient::grab(::Window window, int x, int y, int w, int h) {
    Picture picture;
    // The server refuses a part that reaches outside the window or a window that is not viewable;
    // the image is then null and the picture stays empty.
    XImage* image = XGetImage(_display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes,
                              ZPixmap);
    if (!image) return picture;
    picture.width = w;
    picture.height = h;
    picture.rgb.reserve(static_cast<size_t>(w) * h * 3);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            picture.rgb.push_back(channel(pixel, image->red_mask));
            picture.rgb.push_back(channel(pixel, image->green_mask));
            picture.rgb.push_back(channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return picture;
}

bool XClient::resize(::Window window, int width, int height, Seconds limit) {
    XResizeWindow(_display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(_display, False);
    // XSync only shows that the request was processed; a window manager may apply it later or
    // change it, so the size itself is polled.
    return waitUntil(
        [&] {
            int w = 0, h = 0;
            return size(window, &w, &h) && w == width && h == height;
        },
        limit);
}

void XClient::click(::Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    // XTEST moves the pointer in screen coordinates: for a window at 100, 50 the pixel 10, 20
    // becomes 110, 70. The motion comes first because the button events carry no position.
    XTranslateCoordinates(_display, window, DefaultRootWindow(_display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(_display, DefaultScreen(_display), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(_display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(_display, Button1, False, CurrentTime);
    XSync(_display, False);
}

void XClient::type(::Window window, const char* keyName) {
    const KeyCode key = XKeysymToKeycode(_display, XStringToKeysym(keyName));
    // XTEST keys go to whichever window has the focus, so it is set first. Only the key itself is
    // pressed, with no Shift or other modifier.
    XSetInputFocus(_display, window, RevertToParent, CurrentTime);
    XTestFakeKeyEvent(_display, key, True, CurrentTime);
    XTestFakeKeyEvent(_display, key, False, CurrentTime);
    XSync(_display, False);
}

void XClient::close(::Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window, which
    // decides itself how to close.
    XSendEvent(_display, window, False, NoEventMask, &event);
    XSync(_display, False);
}

bool XClient::minimise(::Window window, Seconds limit) {
    XUnmapWindow(_display, window);
    XSync(_display, False);
    return mapState(window, IsUnmapped, limit);
}

bool XClient::restore(::Window window, Seconds limit) {
    XMapWindow(_display, window);
    XSync(_display, False);
    return mapState(window, IsViewable, limit);
}

bool XClient::mapState(::Window window, int state, Seconds limit) {
    return waitUntil([&] { return mapStateOf(_display, window) == state; }, limit);
}

}  // namespace test
