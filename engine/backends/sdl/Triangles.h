#pragma once
// Triangles for SDL's geometry call: textured quads under an affine transform to pixels.
#include <SDL2/SDL.h>

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 at the rectangle's top
};

class Triangles {
public:
    // The rectangle (node space, y up) with uv's top at its top edge.
    void addQuad(const AffineTransform& toPixels, const Rect& rect, const UvRect& uv, SDL_Color color);
    // One vertex in pixels; returns its index.
    int addVertex(const Vec2& pixel, SDL_Color color, float u, float v);
    void addTriangle(int a, int b, int c);
    bool empty() const { return _indices.empty(); }
    void draw(SDL_Renderer* renderer, SDL_Texture* texture);
    void clear();

private:
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

// The node's displayed tint and opacity, times an extra colour (a label's text colour).
SDL_Color tintOf(const Color3B& color, uint8_t opacity, const Color4B& extra = Color4B::WHITE);

}  // namespace eng
