/*
 * Gathers coloured, textured triangles and hands them to SDL in one geometry call. Points pass
 * through the transform to pixels as a quad is added, so the stored vertices are final, and
 * triangles refer to them by index. One batch shares one texture: draw sends what has gathered and
 * then empties both lists for the next batch.
 */
#include "engine/backends/sdl/Triangles.h"

#include <cmath>

namespace eng {

int Triangles::addVertex(const Vec2& pixel, SDL_Color color, float u, float v) {
    _vertices.push_back({{pixel.x, pixel.y}, color, {u, v}});
    return static_cast<int>(_vertices.size()) - 1;
}

void Triangles::addTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }

void Triangles::addQuad(const AffineTransform& toPixels, const Rect& rect, const UvRect& uv, SDL_Color color) {
    const int bl = addVertex(toPixels.apply({rect.getMinX(), rect.getMinY()}), color, uv.u0, uv.v1);
    const int br = addVertex(toPixels.apply({rect.getMaxX(), rect.getMinY()}), color, uv.u1, uv.v1);
    const int tr = addVertex(toPixels.apply({rect.getMaxX(), rect.getMaxY()}), color, uv.u1, uv.v0);
    const int tl = addVertex(toPixels.apply({rect.getMinX(), rect.getMaxY()}), color, uv.u0, uv.v0);
    // A turn or a shear shows up in b or c. A plain scale, shift or mirror leaves both at zero and
    // gets by with two triangles.
    const bool turned = std::fabs(toPixels.b) > 1e-4f || std::fabs(toPixels.c) > 1e-4f;
    if (!turned) {
        addTriangle(bl, br, tr);
        addTriangle(bl, tr, tl);
        return;
    }
    // SDL's software renderer may copy a two-triangle quad as an upright rectangle, losing
    // a turn; four triangles round the centre keep it.
    const int centre = addVertex(toPixels.apply(Vec2(rect.getMidX(), rect.getMidY())), color, (uv.u0 + uv.u1) / 2,
                                 (uv.v0 + uv.v1) / 2);
    addTriangle(bl, br, centre);
    addTriangle(br, tr, centre);
    addTriangle(tr, tl, centre);
    addTriangle(tl, bl, centre);
}

void Triangles::draw(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!_indices.empty())
        SDL_RenderGeometry(renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
    // Runs even when there was nothing to draw, so that vertices without a triangle don't stay
    // behind and the next batch's indices start at 0 again.
    clear();
}

void Triangles::clear() {
    _vertices.clear();
    _indices.clear();
}

SDL_Color tintOf(const Color3B& color, uint8_t opacity, const Color4B& extra) {
    // Adding 127 rounds to the nearest value: 100 and 4 give 527 / 255 = 2, where plain division
    // of 400 would give 1. A factor of 255 leaves the other value unchanged.
    auto mul = [](int a, int b) { return static_cast<Uint8>((a * b + 127) / 255); };
    return {mul(color.r, extra.r), mul(color.g, extra.g), mul(color.b, extra.b), mul(opacity, extra.a)};
}

}  // namespace eng
