/*
 * Opens a hidden window with an SDL renderer, turns the window's events into engine input and
 * draws the director's running scene. open either returns a complete object or undoes what it
 * began and gives the reason; show then makes the window visible. From there the owner calls
 * pollEvents, which calls into the engine before it returns, and present. Scene, dispatcher and
 * view are fetched from the director at each use; of the input, the window remembers only whether
 * the left button is down.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <stb_image_write.h>

#include <vector>

#include "engine/base/Log.h"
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
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        if (why) *why = "no screen to show a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    // Render target support is asked for because render textures are drawn into textures of this
    // renderer.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        // The error text is copied out before the clean-up, whose own SDL calls could replace it.
        if (why) *why = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer), _drawing(std::make_unique<SdlRenderer>(renderer)) {}

// The drawing goes first: its textures belong to the renderer, which frees them when destroyed, so
// releasing them afterwards would touch dead handles. The last call balances the SDL_InitSubSystem
// in open.
SdlWindow::~SdlWindow() {
    _drawing.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::show(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
    SDL_ShowWindow(_window);
}

void SdlWindow::touch(const SDL_Event& event) {
    Director* director = Director::getInstance();
    EventDispatcher* input = director->getEventDispatcher();
    const Vec2 pixel = event.type == SDL_MOUSEMOTION ? Vec2(float(event.motion.x), float(event.motion.y))
                                                     : Vec2(float(event.button.x), float(event.button.y));
    const GLView* view = director->getOpenGLView();
    // Window pixels count y downwards, design points upwards. Without a view only that flip is
    // made: in a design space 640 high, pixel y 100 becomes 540.
    const Vec2 at = view ? view->viewToDesign(pixel) : Vec2(pixel.x, director->getWinSize().height - pixel.y);
    // _pressed pairs the calls: moves with no button held are dropped, and an end is sent only
    // after a began.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !_pressed) {
        _pressed = true;
        input->touchBegan(0, at, pixel);
    } else if (event.type == SDL_MOUSEMOTION && _pressed) {
        input->touchMoved(0, at, pixel);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && _pressed) {
        _pressed = false;
        input->touchEnded(0, at, pixel);
    }
}

// As a screen of that size at start-up: the app lays its design space out again, and
// touches map through it.
void SdlWindow::resized(int width, int height) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return;
    // The view takes the new size first, so the app lays out again with the view already up to
    // date.
    view->setFrameSize(float(width), float(height));
    if (Application* app = Application::getInstance()) app->applicationScreenSizeChanged(width, height);
    Trace::emit("resize", {{"width", static_cast<long long>(width)}, {"height", static_cast<long long>(height)}});
}

void SdlWindow::pollEvents() {
    Director* director = Director::getInstance();
    SDL_Event event;
    // The queue is emptied in one call: closing the window ends the director, but events queued
    // behind it are still handed on.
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
                // A held key sends repeated key-downs; dropping them leaves one keyPressed for
                // each press.
                if ((key != SDLK_ESCAPE && key != SDLK_BACKSPACE) || event.key.repeat) break;
                if (event.type == SDL_KEYDOWN)
                    director->getEventDispatcher()->keyPressed(KeyCode::BACK);
                else
                    director->getEventDispatcher()->keyReleased(KeyCode::BACK);
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized(event.window.data1, event.window.data2);
                break;
            default:
                break;
        }
    }
}

void SdlWindow::present() {
    _drawing->drawFrame(Director::getInstance()->getRunningScene());
    SDL_RenderPresent(_renderer);
}

bool SdlWindow::savePng(const std::string& path) {
    // The scene is drawn again because the back buffer cannot be relied on after
    // SDL_RenderPresent.
    _drawing->drawFrame(Director::getInstance()->getRunningScene());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // RGBA32 means the bytes R, G, B, A in memory on any machine, the order stb expects. If the
    // read fails, the || keeps the PNG from being written.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0 ||
        !stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        log("SdlWindow: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
