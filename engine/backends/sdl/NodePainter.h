#pragma once
// Draws one node by what it is (sprite, colour layer, label, progress timer, particles;
// other nodes show nothing of their own) under a transform from its space to pixels.
#include <SDL2/SDL.h>

#include "engine/backends/sdl/TextImages.h"
#include "engine/backends/sdl/TextureStore.h"
#include "engine/backends/sdl/Triangles.h"
#include "engine/nodes/Node.h"

namespace eng {

class ParticleSystem;
class ProgressTimer;
class Sprite;

class NodePainter {
public:
    NodePainter(SDL_Renderer* renderer, TextureStore& textures, TextImages& texts)
        : _renderer(renderer), _textures(textures), _texts(texts) {}

    void paint(const Node& node, const AffineTransform& toPixels);
    // Every visible node under root in drawing order, at its transform within root.
    void paintTree(const Node& root, const AffineTransform& rootToPixels);

private:
    void paintSprite(const Sprite& sprite, const AffineTransform& toPixels, SDL_Color tint);
    void paintProgress(const ProgressTimer& timer, const AffineTransform& toPixels);
    void paintRadial(const ProgressTimer& timer, const AffineTransform& toPixels, SDL_Color tint);
    void paintParticles(const ParticleSystem& system, const AffineTransform& toPixels);
    // Draws the triangles made so far with a picture, blending only where it shows through.
    void drawPicture(SDL_Texture* picture, SDL_Color tint);
    // The rectangle (node space) under the transform, showing uv of the picture (null: filled with the tint).
    void drawQuad(SDL_Texture* picture, const AffineTransform& toPixels, const Rect& rect, const UvRect& uv,
                  SDL_Color tint);

    SDL_Renderer* _renderer;
    TextureStore& _textures;
    TextImages& _texts;
    Triangles _triangles;
};

}  // namespace eng
