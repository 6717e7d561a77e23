#pragma once
// Drawing without a display: SDL's software renderer on a surface of the frame's size, read
// back as pixels or written as PNG. Screenshots and the drawing tests use it.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/base/Color.h"
#include "engine/platform/Backends.h"

namespace eng {

class OffscreenCanvas {
public:
    // Empty (and logged) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenCanvas> create(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Its renderer, for whoever installs it (installBackends) and puts the headless one back
    // before the canvas goes.
    Backends backends() const { return {.renderer = _drawing}; }
    // Draws the director's running scene.
    void drawRunningScene();
    int width() const { return _surface->w; }
    int height() const { return _surface->h; }
    // Pixel (x, y), origin top left; transparent black outside.
    Color4B pixel(int x, int y) const;
    // False when the file cannot be written (the caller names it).
    bool savePng(const std::string& path) const;

private:
    OffscreenCanvas(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::shared_ptr<SdlRenderer> _drawing;
};

}  // namespace eng
