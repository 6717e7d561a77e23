#pragma once
// A desktop window showing the running scene: the mouse is a finger, Escape and Backspace
// are the back key, a resized window is laid out as one started at its size would be, and
// closing the window ends the app.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backends/sdl/SdlRenderer.h"

namespace eng {

class SdlWindow {
public:
    // Hidden until shown; empty when there is no display (the reason in *why).
    static std::unique_ptr<SdlWindow> open(int width, int height, std::string* why);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& renderer() { return *_drawing; }
    void show(const std::string& title);
    // Hands the window's input to the engine; a closed window ends the director.
    void pollEvents();
    // Draws the running scene and shows it.
    void present();
    // The running scene drawn now, as PNG.
    bool savePng(const std::string& path);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void touch(const SDL_Event& event);
    void resized(int width, int height);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::unique_ptr<SdlRenderer> _drawing;
    bool _pressed = false;
};

}  // namespace eng
