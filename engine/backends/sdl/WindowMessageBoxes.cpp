/*
 * Keeps a stack of message boxes and shows the newest as a tree of nodes, rebuilt when the top box
 * or the window's size changes. The mutex guards the stack and the serial counter only; the built
 * nodes and the press state are touched outside it, so drawing and input have to stay on one
 * thread while show may be called from another. A touch runs through fingerDown, fingerMoved and
 * fingerUp, and closes a box only if it began and ended on the button of that same box, told by
 * its serial.
 */
#include "engine/backends/sdl/WindowMessageBoxes.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"

namespace eng {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kButtonText = "OK";
constexpr Color4B kDim{0, 0, 0, 130};
constexpr Color4B kPanel{250, 250, 250, 255};
constexpr Color3B kTitleColour{33, 33, 33};
constexpr Color3B kMessageColour{90, 90, 90};
constexpr Color3B kButtonColour{0, 121, 107};
constexpr Color4B kPressedButton{0, 121, 107, 50};
// Pixels, as a device's box has its own size whatever the app's layout.
constexpr float kWidest = 520, kMargin = 24, kPadding = 24, kGap = 14, kTitleSize = 21, kMessageSize = 17;
constexpr float kButtonHeight = 44, kButtonPadding = 18, kButtonInset = 8;

// Anchored at its top left corner, so a label is placed by its top edge and grows downwards as its
// words wrap.
Label* text(const std::string& words, const char* font, float size, const Color3B& colour, float width) {
    Label* label = Label::createWithTTF(words, font, size, Size(width, 0));
    label->setColor(colour);
    label->setAnchorPoint({0, 1});
    return label;
}

}  // namespace

void WindowMessageBoxes::show(const std::string& message, const std::string& title) {
    std::lock_guard<std::mutex> lock(_mutex);
    _boxes.push_back({++_lastSerial, message, title});
}

bool WindowMessageBoxes::showing() const { return top() != 0; }

// 0 means no box, in _pressedBox and _builtFor as well, so no box may have that serial. The lock
// ends with the call and another box may arrive at once, which is why callers go on with the
// serial and not with whatever is on top.
uint64_t WindowMessageBoxes::top() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _boxes.empty() ? 0 : _boxes.back().serial;
}

// Removing by serial spares a box that was shown after the caller read the top; a serial already
// gone removes nothing.
void WindowMessageBoxes::close(uint64_t serial) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::erase_if(_boxes, [serial](const Box& box) { return box.serial == serial; });
}

// True means a box took the touch, wherever it landed: a press beside the button closes nothing
// but is still kept from the scene.
bool WindowMessageBoxes::fingerDown(const Vec2& pixel, const Size& window) {
    const uint64_t shown = top();
    if (!shown) return false;
    // onButton comes before press because it builds the picture whose pressed look press then
    // switches.
    _pressedBox = onButton(pixel, window) ? shown : 0;
    press(_pressedBox != 0);
    return true;
}

void WindowMessageBoxes::fingerMoved(const Vec2& pixel, const Size& window) {
    // Sliding off the button hides the pressed look and sliding back shows it again, as
    // _pressedBox is kept until the release. A newer box arriving meanwhile no longer matches it,
    // so its button does not light up.
    press(_pressedBox && _pressedBox == top() && onButton(pixel, window));
}

void WindowMessageBoxes::fingerUp(const Vec2& pixel, const Size& window) {
    if (_pressedBox && _pressedBox == top() && onButton(pixel, window)) close(_pressedBox);
    _pressedBox = 0;
    press(false);
}

bool WindowMessageBoxes::back() {
    const uint64_t shown = top();
    if (shown) close(shown);
    return shown != 0;
}

bool WindowMessageBoxes::onButton(const Vec2& pixel, const Size& window) {
    build(window);
    // Pixels count down from the window's top but the button's rectangle up from the bottom: in a
    // window 600 high, pixel row 500 is tested as 100.
    return _picture && _button.containsPoint({pixel.x, window.height - pixel.y});
}

void WindowMessageBoxes::press(bool pressed) {
    if (_pressedLook) _pressedLook->setVisible(pressed);
}

const Node* WindowMessageBoxes::picture(const Size& window) {
    build(window);
    return _picture.get();
}

void WindowMessageBoxes::build(const Size& window) {
    Box box;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_boxes.empty()) {
            _picture = nullptr;
            _pressedLook = nullptr;
            _builtFor = 0;
            return;
        }
        // Copied under the lock so that the layout below runs without it and does not hold up
        // show.
        box = _boxes.back();
    }
    // A rebuild makes new nodes with the pressed look hidden, so an unchanged box and size must
    // keep the old ones for a press to stay visible.
    if (box.serial == _builtFor && window == _builtSize) return;
    // A window 400 wide gives a panel of 352 and 304 for the words. The lower bounds keep a tiny
    // window from producing negative widths.
    const float width = std::max(0.0f, std::min(kWidest, window.width - 2 * kMargin));
    const float inner = std::max(0.0f, width - 2 * kPadding);
    Node* picture = LayerColor::create(kDim, window.width, window.height);
    Label* title = text(box.title, kBoldFont, kTitleSize, kTitleColour, inner);
    Label* message = text(box.message, kFont, kMessageSize, kMessageColour, inner);
    Label* button = Label::createWithTTF(kButtonText, kBoldFont, kMessageSize);
    button->setColor(kButtonColour);
    button->setAnchorPoint({0.5f, 0.5f});
    // Without a title neither its label nor the gap below it takes up room, and the label is not
    // added to the panel.
    const float titleHeight = box.title.empty() ? 0 : title->getContentSize().height + kGap;
    // With a title 25 high and a message 20 high, this is 24 + 39 + 20 + 24 + 44 + 8 = 159.
    const float height = kPadding + titleHeight + message->getContentSize().height + kPadding + kButtonHeight +
                         kButtonInset;
    LayerColor* panel = LayerColor::create(kPanel, width, height);
    panel->setPosition({(window.width - width) / 2, (window.height - height) / 2});
    title->setPosition({kPadding, height - kPadding});
    message->setPosition({kPadding, height - kPadding - titleHeight});
    const Size buttonSize{button->getContentSize().width + 2 * kButtonPadding, kButtonHeight};
    const Vec2 buttonAt{width - kButtonInset - buttonSize.width, kButtonInset};
    LayerColor* pressedLook = LayerColor::create(kPressedButton, buttonSize.width, buttonSize.height);
    pressedLook->setPosition(buttonAt);
    pressedLook->setVisible(false);
    button->setPosition(buttonAt + Vec2(buttonSize.width / 2, buttonSize.height / 2));
    panel->addChild(pressedLook);
    if (!box.title.empty()) panel->addChild(title);
    panel->addChild(message);
    panel->addChild(button);
    picture->addChild(panel);
    // The pressed look and the button's rectangle describe this picture, so they are replaced
    // together with it.
    _picture = picture;
    _pressedLook = pressedLook;
    // Touches are tested in window coordinates, while buttonAt is inside the panel, so the panel's
    // position is added.
    _button = Rect(panel->getPosition() + buttonAt, buttonSize);
    _builtFor = box.serial;
    _builtSize = window;
}

}  // namespace eng
