/*
 * Draws into an SDL surface in memory through a software renderer, with an SdlRenderer on top that
 * does the scene work. The surface is the picture itself, so pixel and savePng show whatever the
 * last drawRunningScene left there.
 */
#include "engine/backends/sdl/OffscreenCanvas.h"

#include <stb_image_write.h>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace eng {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("OffscreenCanvas: no surface of %d x %d: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("OffscreenCanvas: no software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(surface, renderer));
}

OffscreenCanvas::OffscreenCanvas(SDL_Surface* surface, SDL_Renderer* renderer)
    : _surface(surface), _renderer(renderer), _drawing(std::make_shared<SdlRenderer>(renderer)) {}

OffscreenCanvas::~OffscreenCanvas() {
    _drawing->outputGoing("OffscreenCanvas");
    // The SdlRenderer destroys its textures through SDL's renderer, so it is let go first; the
    // surface the renderer writes to goes last.
    _drawing.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void OffscreenCanvas::drawRunningScene() {
    _drawing->drawFrame(Director::getInstance()->getRunningScene());
    SDL_RenderPresent(_renderer);
}

Color4B OffscreenCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {0, 0, 0, 0};
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine. Rows are pitch bytes
    // apart: with a pitch of 40, pixel (2, 3) starts at byte 128.
    const auto* p = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool OffscreenCanvas::savePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), _surface->w, _surface->h, 4, _surface->pixels, _surface->pitch) != 0;
}

}  // namespace eng
