/*
 * Shows the director's running scene in an SDL window and turns SDL's events into the engine's:
 * the left mouse button is a single finger, Escape and Backspace are the back key, and resizing or
 * minimising reaches the application. Message boxes lie over the scene and are offered presses
 * first. _finger and _backClosedABox remember who took a press, so that its release goes to the
 * same place. Touches use window coordinates, while drawing and saving use the renderer's output
 * size.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <stb_image_write.h>

#include <vector>

#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"

namespace eng {

std::unique_ptr<SdlWindow> SdlWindow::open(int width, int height, std::string* why) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Without a display there is no point in starting SDL, unless a driver was asked for by name.
    if (!asked && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        if (why) *why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers without a screen; those count only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // With SDL_VIDEODRIVER set to dummy, the dummy driver is accepted; when SDL arrives at it by
    // itself, the window is refused. From here on each failure also has to undo SDL_InitSubSystem.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        if (why) *why = "no screen to show a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Stays hidden until show gives it a title, so no unnamed window flashes up.
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    // Render textures and offscreen pictures are drawn into, so the renderer must support textures
    // as targets.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        // The reason is copied before the clean-up, whose SDL calls could replace it.
        if (why) *why = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer), _drawing(std::make_shared<SdlRenderer>(renderer)) {}

SdlWindow::~SdlWindow() {
    _drawing->outputGoing("SdlWindow");
    // Taken down against the order of making: textures need their renderer, the renderer its
    // window, and the window the video subsystem.
    _drawing.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Backends SdlWindow::backends() const {
    return {.messageBoxes = _messageBoxes, .renderer = _drawing, .systemBrowser = _browser, .windowed = true};
}

void SdlWindow::show(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
    SDL_ShowWindow(_window);
}

// A finger that goes down while a message box shows is the box's until it lifts; one that
// was down on the scene before stays the scene's.
void SdlWindow::touch(const SDL_Event& event) {
    Director* director = Director::getInstance();
    EventDispatcher* input = director->getEventDispatcher();
    const Vec2 pixel = event.type == SDL_MOUSEMOTION ? Vec2(float(event.motion.x), float(event.motion.y))
                                                     : Vec2(float(event.button.x), float(event.button.y));
    const GLView* view = director->getOpenGLView();
    // Without a view one pixel is one point and only y is turned over: in a design 320 high, pixel
    // y 20 becomes 300.
    const Vec2 at = view ? view->viewToDesign(pixel) : Vec2(pixel.x, director->getWinSize().height - pixel.y);
    // The type is tested first because event.button means nothing in a motion event.
    const bool left = event.type != SDL_MOUSEMOTION && event.button.button == SDL_BUTTON_LEFT;
    // Only a press with the finger up counts, so a second press without a release between cannot
    // start another touch.
    if (event.type == SDL_MOUSEBUTTONDOWN && left && _finger == Finger::Up) {
        if (_messageBoxes->fingerDown(pixel, size())) {
            _finger = Finger::OnMessageBox;
        } else {
            _finger = Finger::OnScene;
            input->touchBegan(0, at, pixel);
        }
    } else if (event.type == SDL_MOUSEMOTION && _finger != Finger::Up) {
        if (_finger == Finger::OnMessageBox)
            _messageBoxes->fingerMoved(pixel, size());
        else
            input->touchMoved(0, at, pixel);
    } else if (event.type == SDL_MOUSEBUTTONUP && left && _finger != Finger::Up) {
        if (_finger == Finger::OnMessageBox)
            _messageBoxes->fingerUp(pixel, size());
        else
            input->touchEnded(0, at, pixel);
        // Reset whoever had the finger, so the next press is offered to the message boxes again.
        _finger = Finger::Up;
    }
}

// A message box shown takes the back key, which closes it, as a device's does.
void SdlWindow::backKey(const SDL_Event& event) {
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    if (event.type == SDL_KEYDOWN) {
        // Remembered for the release: the scene never saw this press, so it must not get the key's
        // release either.
        _backClosedABox = _messageBoxes->back();
        if (!_backClosedABox) input->keyPressed(KeyCode::BACK);
    } else if (_backClosedABox) {
        _backClosedABox = false;
    } else {
        input->keyReleased(KeyCode::BACK);
    }
}

// As a screen of that size at start-up: the app lays its design space out again, and
// touches map through it.
void SdlWindow::resized(int width, int height) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return;
    // The frame size is set before the app is told, so the app lays itself out against the new
    // one.
    view->setFrameSize(float(width), float(height));
    if (Application* app = Application::getInstance()) app->applicationScreenSizeChanged(width, height);
    Trace::emit("resize", {{"width", static_cast<long long>(width)}, {"height", static_cast<long long>(height)}});
}

// As a device does when the app is left and come back to.
void SdlWindow::minimised(bool minimised) {
    // Only a change counts: SDL also reports a window as restored when it was maximised, and that
    // must not look like coming back from the background.
    if (minimised == _inBackground) return;
    // Noted before looking for the app, so the state stays right even while there is none.
    _inBackground = minimised;
    Application* app = Application::getInstance();
    if (!app) return;
    if (minimised)
        app->applicationDidEnterBackground();
    else
        app->applicationWillEnterForeground();
}

Size SdlWindow::size() const {
    int width = 0, height = 0;
    // Window coordinates, the same as mouse events carry; on a high-density display the output may
    // have more pixels.
    SDL_GetWindowSize(_window, &width, &height);
    return {float(width), float(height)};
}

void SdlWindow::pollEvents() {
    _browser->reap();
    Director* director = Director::getInstance();
    SDL_Event event;
    // Empties the queue on each call; a quit event does not stop the events behind it from being
    // handled.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // As the app's own exit does.
                AudioEngine::end();
                director->end();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
                touch(event);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const SDL_Keycode key = event.key.keysym.sym;
                // A held key repeats its press, and the repeats are left out so that one press
                // means one step back.
                if ((key == SDLK_ESCAPE || key == SDLK_BACKSPACE) && !event.key.repeat) backKey(event);
                break;
            }
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED comes for changes made by the program as well as by the user, where
                // RESIZED would miss the former.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized(event.window.data1, event.window.data2);
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) minimised(false);
                break;
            default:
                break;
        }
    }
}

void SdlWindow::draw() {
    _drawing->drawFrame(Director::getInstance()->getRunningScene());
    const Size window = size();
    // Drawn after the frame so that it lies on top. It is laid out in the same window size that
    // touch passes on, so what the user sees and what a press hits agree.
    if (const Node* box = _messageBoxes->picture(window)) _drawing->drawOver(*box, window);
}

void SdlWindow::present() {
    draw();
    SDL_RenderPresent(_renderer);
}

bool SdlWindow::savePng(const std::string& path) {
    // Drawn afresh because the back buffer's content is not defined after a present.
    draw();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // Sized by the output in pixels, not by the window. Widening to size_t first keeps the product
    // from overflowing int; 800 x 600 takes 1920000 bytes.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // The file is written only when the pixels could be read; false stands for either failure.
    return SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) == 0 &&
           stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace eng
