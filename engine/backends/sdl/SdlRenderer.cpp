/*
 * Turns a scene into pixels on an SDL renderer. drawFrame works out where the design space lands
 * on the output, keeps the viewport's size and the matching transform in members, and has the
 * painter walk the tree; drawScene and drawOffscreen rely on those members, so they belong inside
 * a frame. Drawing into a texture switches the render target and puts the former one back, so the
 * caller's target is kept.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/Backends.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

namespace eng {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _textures(renderer), _texts(renderer), _painter(renderer, _textures, _texts) {
    // SDL's default for fills is no blending, which would let a half-transparent fill replace what
    // lies under it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (Offscreen& o : _offscreen)
        if (o.texture) SDL_DestroyTexture(o.texture);
}

void SdlRenderer::outputGoing(const char* owner) {
    // Nothing to do when another renderer is installed, as when the owner's user has already put
    // the headless one back.
    if (installedBackends().renderer.get() != this) return;
    log("%s: closed while its backends are installed; the headless ones are put back", owner);
    // This may drop the installed reference to this object; the owner still holds its own during
    // the call.
    installBackends();
}

AffineTransform SdlRenderer::designToOutput(int width, int height) {
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) {
        const Size win = Director::getInstance()->getWinSize();
        const float sx = width / win.width, sy = height / win.height;
        // Design y points up and output y down, hence the negative scale and the shift by the
        // height: with 300 points on 600 pixels, y 0 lands on 600 and y 300 on 0.
        return {sx, 0, 0, -sy, 0, static_cast<float>(height)};
    }
    // The view's frame may differ from the output (a window being resized): scale it in.
    const Size frame = view->getFrameSize();
    // A frame 800 wide on an output of 1600 gives 2, which scales both the view's scale and its
    // origin.
    const float fx = width / frame.width, fy = height / frame.height;
    const Vec2 origin = view->designToView(Vec2());
    return {view->getScaleX() * fx, 0, 0, -view->getScaleY() * fy, origin.x * fx, origin.y * fy};
}

SDL_Rect SdlRenderer::visibleArea(const AffineTransform& toOutput, int width, int height) {
    const Director* director = Director::getInstance();
    const Vec2 from = director->getVisibleOrigin();
    const Size size = director->getVisibleSize();
    // The top edge is the larger design y, since the transform turns y over.
    const Vec2 topLeft = toOutput.apply({from.x, from.y + size.height});
    const Vec2 bottomRight = toOutput.apply({from.x + size.width, from.y});
    // Edges are rounded rather than sizes, then cut to the output. An area wholly outside ends up
    // with size 0, not a negative one, and drawFrame then draws no scene.
    const int left = std::max(0, static_cast<int>(std::lround(topLeft.x)));
    const int top = std::max(0, static_cast<int>(std::lround(topLeft.y)));
    const int right = std::min(width, static_cast<int>(std::lround(bottomRight.x)));
    const int bottom = std::min(height, static_cast<int>(std::lround(bottomRight.y)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void SdlRenderer::fill(SDL_Color color) {
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(_renderer, nullptr);
}

// The frame is drawn in the viewport, the part of the output the design space shows in, as
// a device's view lays it out: the bars beside it stay black, and transitions span it.
void SdlRenderer::drawFrame(const Scene* scene) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    // Clearing ignores the viewport and covers the whole output.
    SDL_RenderClear(_renderer);
    const AffineTransform toOutput = designToOutput(width, height);
    const SDL_Rect viewport = visibleArea(toOutput, width, height);
    _width = viewport.w;
    _height = viewport.h;
    // SDL counts coordinates from the viewport's corner, so that corner is subtracted: with the
    // viewport at x 100, output pixel 100 becomes 0.
    _designToPixels = AffineTransform{1, 0, 0, 1, -float(viewport.x), -float(viewport.y)} * toOutput;
    if (scene && _width > 0 && _height > 0) {
        SDL_RenderSetViewport(_renderer, &viewport);
        // A transition is itself a Scene, so it has to be told apart before the plain case.
        if (auto* transition = dynamic_cast<const TransitionScene*>(scene))
            drawTransition(*transition);
        else
            drawScene(*scene);
        // Reading the frame back reads the whole output.
        SDL_RenderSetViewport(_renderer, nullptr);
    }
    // Runs after the drawing, and also when there was no scene to draw.
    _textures.dropUnused();
    _texts.dropUnused();
}

void SdlRenderer::drawOver(const Node& picture, const Size& space) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    if (space.width <= 0 || space.height <= 0) return;
    const float sx = width / space.width, sy = height / space.height;
    // Nothing is cleared, so the picture lies over the frame. It covers the whole output because
    // drawFrame has reset the viewport.
    _painter.paintTree(picture, {sx, 0, 0, -sy, 0, static_cast<float>(height)});
}

void SdlRenderer::drawScene(const Scene& scene) { _painter.paintTree(scene, _designToPixels); }

SDL_Texture* SdlRenderer::drawOffscreen(const Scene* scene, Offscreen& into) {
    // The picture is kept between frames and made again only when the viewport's size changes.
    // After a failure the texture is null, so the next call tries again.
    if (!into.texture || into.width != _width || into.height != _height) {
        if (into.texture) SDL_DestroyTexture(into.texture);
        into = {SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _width, _height), _width,
                _height};
        if (!into.texture) {
            log("SdlRenderer: no offscreen picture: %s", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(into.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, into.texture);
    // Starting from opaque black keeps the last use from showing through where the scene draws
    // nothing.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // The texture has the viewport's size, so the frame's transform fits it unchanged.
    if (scene) drawScene(*scene);
    SDL_SetRenderTarget(_renderer, previous);
    return into.texture;
}

void SdlRenderer::clearRenderTexture(const RenderTexture& target, const Color4B& color) {
    SDL_Texture* texture = _textures.target(target);
    if (!texture) return;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, texture);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    // Clearing writes the colour with its alpha and does not blend, so a transparent colour
    // empties the texture.
    SDL_RenderClear(_renderer);
    SDL_SetRenderTarget(_renderer, previous);
}

// Adds to what the texture already holds; only clearRenderTexture wipes it.
void SdlRenderer::drawIntoRenderTexture(const RenderTexture& target, const Node& node) {
    SDL_Texture* texture = _textures.target(target);
    if (!texture) return;
    const Texture2D* picture = target.getSprite()->getTexture();
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, texture);
    // Origin bottom left, one point a pixel, as the render texture places what it draws.
    const AffineTransform toPixels{1, 0, 0, -1, 0, static_cast<float>(picture->getPixelsHigh())};
    _painter.paintTree(node, toPixels);
    SDL_SetRenderTarget(_renderer, previous);
}

void SdlRenderer::forgetRenderTexture(const RenderTexture& target) { _textures.forget(target); }

}  // namespace eng
