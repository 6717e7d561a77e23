#pragma once
// The scene graph drawn with SDL's renderer: a frame of the running scene (or of the
// transition between two) in the viewport where the director's view lays the design space
// out on the renderer's output, black beside it, and the render textures app code draws
// into. Works on any SDL renderer: a window's, or the software renderer on a surface for
// screenshots.
#include <SDL2/SDL.h>

#include "engine/backends/sdl/NodePainter.h"
#include "engine/backends/sdl/TextImages.h"
#include "engine/backends/sdl/TextureStore.h"
#include "engine/platform/RenderBackend.h"

namespace eng {

class Scene;
class TransitionScene;

class SdlRenderer final : public RenderBackend {
public:
    // Draws with renderer, which the caller keeps, and tells outputGoing before it goes.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to black and draws the scene (nothing for null); the caller presents or reads it.
    void drawFrame(const Scene* scene);
    // Draws picture over the whole output, its space of points stretched over it (origin
    // bottom left): what the platform shows above the app.
    void drawOver(const Node& picture, const Size& space);

    // Its SDL renderer is going (with the window or the surface, named by owner): where the
    // engine still draws with this renderer, whoever installed it did not put the headless
    // backends back first; they are put back now, and that is logged.
    void outputGoing(const char* owner);

    void clearRenderTexture(const RenderTexture& target, const Color4B& color) override;
    void drawIntoRenderTexture(const RenderTexture& target, const Node& node) override;
    void forgetRenderTexture(const RenderTexture& target) override;

private:
    struct Offscreen {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    // Design points to pixels of the whole output (y down).
    static AffineTransform designToOutput(int width, int height);
    // The output pixels the visible part of the design space covers.
    static SDL_Rect visibleArea(const AffineTransform& toOutput, int width, int height);
    void drawScene(const Scene& scene);
    void drawTransition(const TransitionScene& transition);
    void drawFade(const TransitionScene& transition, const Color3B& color, float progress);
    void drawTiles(const TransitionScene& transition, float progress);
    void drawPageTurn(const TransitionScene& transition, float progress);
    // The scene drawn whole into one of the two offscreen pictures.
    SDL_Texture* drawOffscreen(const Scene* scene, Offscreen& into);
    void fill(SDL_Color color);

    SDL_Renderer* _renderer;
    TextureStore _textures;
    TextImages _texts;
    NodePainter _painter;
    Offscreen _offscreen[2];
    // The frame being drawn: its viewport's size, and design points to viewport pixels.
    int _width = 0, _height = 0;
    AffineTransform _designToPixels;
};

}  // namespace eng
