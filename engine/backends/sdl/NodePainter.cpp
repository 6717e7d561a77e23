/*
 * Draws a node tree through SDL. paintTree collects the nodes to draw, and paint chooses the
 * drawing by node class, handing on a transform to pixels and usually a tint. Upright quads end as
 * a plain SDL copy or fill, while turned quads and radial timers are gathered in _triangles first
 * and then drawn. Node space has y pointing up while texture rows and pixels count from the top,
 * so several steps here turn the vertical direction round.
 */
#include "engine/backends/sdl/NodePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"

namespace eng {
namespace {

// The frame's rectangle of the texture as texture coordinates, flips applied.
UvRect uvOf(const Rect& frame, const Texture2D& texture, bool flippedX) {
    // At least 1, so that a texture without a size cannot cause a division by zero. A 32 wide
    // frame at x = 64 of a 256 wide texture gives u from 0.25 to 0.375, and a flip swaps the two.
    const float w = static_cast<float>(std::max(1, texture.getPixelsWide()));
    const float h = static_cast<float>(std::max(1, texture.getPixelsHigh()));
    UvRect uv{frame.getMinX() / w, frame.getMinY() / h, frame.getMaxX() / w, frame.getMaxY() / h};
    if (flippedX) std::swap(uv.u0, uv.u1);
    return uv;
}

SDL_Color combined(SDL_Color a, const Color3B& color, uint8_t opacity) {
    // The tint made so far goes in as base colour and opacity, so the second colour and opacity
    // join it by the same rule as elsewhere.
    return tintOf({a.r, a.g, a.b}, a.a, {color.r, color.g, color.b, opacity});
}

}  // namespace

void NodePainter::paintTree(const Node& root, const AffineTransform& rootToPixels) {
    std::vector<const Node*> drawn;
    root.visit(drawn);
    // Nodes are painted in the order visit lists them, so later ones cover earlier ones. The
    // right-hand transform applies first: from the node to the root, then from the root to pixels.
    for (const Node* node : drawn) paint(*node, rootToPixels * RenderTexture::transformWithin(node, &root));
}

void NodePainter::paint(const Node& node, const AffineTransform& toPixels) {
    const SDL_Color tint = tintOf(node.getDisplayedColor(), node.getDisplayedOpacity());
    // The first matching class wins, so a class derived from another one in this chain would have
    // to be tested before it. A node of none of these classes draws nothing itself.
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        paintSprite(*sprite, toPixels, tint);
    } else if (auto* layer = dynamic_cast<const LayerColor*>(&node)) {
        drawQuad(nullptr, toPixels, Rect(Vec2(), layer->getContentSize()), {}, tint);
    } else if (auto* label = dynamic_cast<const Label*>(&node)) {
        const TextImages::Image image = _texts.image(*label);
        if (!image.texture) return;
        drawQuad(image.texture, toPixels, Rect(Vec2(), image.size), {},
                 tintOf(label->getDisplayedColor(), label->getDisplayedOpacity(), label->getTextColor()));
    } else if (auto* timer = dynamic_cast<const ProgressTimer*>(&node)) {
        paintProgress(*timer, toPixels);
    } else if (auto* system = dynamic_cast<const ParticleSystem*>(&node)) {
        paintParticles(*system, toPixels);
    }
}

void NodePainter::drawPicture(SDL_Texture* picture, SDL_Color tint) {
    // Blending can be left out only if neither the tint nor the picture lets anything through. The
    // mode stays with the SDL texture, so it is set anew for each draw.
    const bool opaque = tint.a == 255 && _textures.isOpaque(picture);
    SDL_SetTextureBlendMode(picture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    _triangles.draw(_renderer, picture);
}

// An upright quad is a plain copy, which SDL's software renderer does far faster than
// the triangles a turned one needs.
void NodePainter::drawQuad(SDL_Texture* picture, const AffineTransform& toPixels, const Rect& rect, const UvRect& uv,
                           SDL_Color tint) {
    // b and c are the terms that mix x and y. Below 1e-4 they shift the far edge of a 1000 unit
    // rectangle by less than 0.1 pixel. Mirrored axes and half turns still count as upright, and
    // the flips below take care of them.
    const bool upright = std::fabs(toPixels.b) < 1e-4f && std::fabs(toPixels.c) < 1e-4f;
    if (!upright) {
        _triangles.addQuad(toPixels, rect, uv, tint);
        if (picture)
            drawPicture(picture, tint);
        else
            _triangles.draw(_renderer, nullptr);
        return;
    }
    const Vec2 low = toPixels.apply({rect.getMinX(), rect.getMinY()});
    const Vec2 high = toPixels.apply({rect.getMaxX(), rect.getMaxY()});
    // Either corner may come out as the smaller one, since y usually turns round on the way to
    // pixels, but SDL needs a top left corner and positive sizes.
    const SDL_FRect to{std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x),
                       std::fabs(high.y - low.y)};
    if (!picture) {
        SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(_renderer, &to);
        return;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
    // Back from texture coordinates to whole pixels of the picture. Rounding matters because the
    // coordinates come from divisions: a product of 95.99999 has to give 96, where a plain cast
    // would give 95.
    const SDL_Rect from{static_cast<int>(std::lround(std::min(uv.u0, uv.u1) * width)),
                        static_cast<int>(std::lround(std::min(uv.v0, uv.v1) * height)),
                        static_cast<int>(std::lround(std::fabs(uv.u1 - uv.u0) * width)),
                        static_cast<int>(std::lround(std::fabs(uv.v1 - uv.v0) * height))};
    // The picture's top is at the rectangle's top (high.y) and its left at low.x, unless turned round.
    int flip = SDL_FLIP_NONE;
    // A mirrored axis and swapped texture coordinates cancel out: a flipped sprite under a
    // negative x scale is copied unflipped.
    if ((high.x < low.x) != (uv.u0 > uv.u1)) flip |= SDL_FLIP_HORIZONTAL;
    if ((high.y > low.y) != (uv.v0 > uv.v1)) flip |= SDL_FLIP_VERTICAL;
    const bool opaque = tint.a == 255 && _textures.isOpaque(picture);
    SDL_SetTextureBlendMode(picture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture, tint.a);
    SDL_RenderCopyExF(_renderer, picture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Colour and alpha modulation stay with the SDL texture, so they go back to neutral here;
    // otherwise this tint could carry over to a later draw that does not set its own.
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
}

void NodePainter::paintSprite(const Sprite& sprite, const AffineTransform& toPixels, SDL_Color tint) {
    Texture2D* texture = sprite.getTexture();
    SDL_Texture* picture = _textures.texture(texture);
    if (!picture) return;
    const Rect frame = sprite.getTextureRect();
    drawQuad(picture, toPixels, Rect(Vec2(), sprite.getContentSize()), uvOf(frame, *texture, sprite.isFlippedX()),
             tint);
}

void NodePainter::paintProgress(const ProgressTimer& timer, const AffineTransform& toPixels) {
    const Sprite* sprite = timer.getSprite();
    if (!sprite || !sprite->getTexture()) return;
    // The sprite's own colour and opacity are worked into the timer's displayed ones, so both
    // affect the picture.
    const SDL_Color tint = combined(tintOf(timer.getDisplayedColor(), timer.getDisplayedOpacity()), sprite->getColor(),
                                    sprite->getOpacity());
    if (timer.getType() == ProgressTimer::Type::RADIAL) {
        paintRadial(timer, toPixels, tint);
        return;
    }
    SDL_Texture* picture = _textures.texture(sprite->getTexture());
    const Rect shown = timer.getVisibleRect();
    if (!picture || shown.size.width <= 0 || shown.size.height <= 0) return;
    // The shown part of the box maps onto the same part of the frame (frame rows from the top).
    const Size size = timer.getContentSize();
    const Rect frame = sprite->getTextureRect();
    // Example: a frame of 100 rows from row 200, in a box 50 high of which the bottom 20 are
    // shown. The part starts at 200 + 100 * (1 - 20 / 50) = 260 and has 100 * 20 / 50 = 40 rows,
    // the bottom of the frame.
    const Rect part(frame.getMinX() + frame.size.width * shown.getMinX() / size.width,
                    frame.getMinY() + frame.size.height * (1 - shown.getMaxY() / size.height),
                    frame.size.width * shown.size.width / size.width,
                    frame.size.height * shown.size.height / size.height);
    drawQuad(picture, toPixels, shown, uvOf(part, *sprite->getTexture(), sprite->isFlippedX()), tint);
}

// A sweep clockwise from twelve o'clock around the midpoint, as far as the percentage.
void NodePainter::paintRadial(const ProgressTimer& timer, const AffineTransform& toPixels, SDL_Color tint) {
    SDL_Texture* picture = _textures.texture(timer.getSprite()->getTexture());
    const float fraction = timer.getPercentage() / 100.0f;
    if (!picture || fraction <= 0) return;
    const Size size = timer.getContentSize();
    const Rect frame = timer.getSprite()->getTextureRect();
    const Texture2D& texture = *timer.getSprite()->getTexture();
    const Vec2 centre(timer.getMidpoint().x * size.width, timer.getMidpoint().y * size.height);
    auto vertex = [&](const Vec2& p) {
        // p is a point of the box, scaled to the frame and then to the whole texture; 1 - p.y /
        // height counts from the top, as texture rows do.
        const float u = (frame.getMinX() + frame.size.width * p.x / std::max(1.0f, size.width)) /
                        static_cast<float>(texture.getPixelsWide());
        const float v = (frame.getMinY() + frame.size.height * (1 - p.y / std::max(1.0f, size.height))) /
                        static_cast<float>(texture.getPixelsHigh());
        return _triangles.addVertex(toPixels.apply(p), tint, u, v);
    };
    // Where a ray from the centre leaves the box.
    auto edgePoint = [&](float angle) {
        // Sine for x and cosine for y make angle 0 point straight up and growing angles turn
        // clockwise.
        const Vec2 dir(std::sin(angle), std::cos(angle));
        // The nearest side the ray heads for wins. In a 100 by 100 box with a central midpoint, 45
        // degrees gives 50 / 0.707 = 70.7 for both the right and the top side, so the ray ends in
        // the corner. Directions below 1e-6 are skipped to avoid dividing by almost nothing.
        float reach = 1e9f;
        if (dir.x > 1e-6f) reach = std::min(reach, (size.width - centre.x) / dir.x);
        if (dir.x < -1e-6f) reach = std::min(reach, -centre.x / dir.x);
        if (dir.y > 1e-6f) reach = std::min(reach, (size.height - centre.y) / dir.y);
        if (dir.y < -1e-6f) reach = std::min(reach, -centre.y / dir.y);
        return Vec2(centre.x + dir.x * reach, centre.y + dir.y * reach);
    };
    const int hub = vertex(centre);
    // A full turn takes 96 steps and a tiny one at least 2; 25 percent gives 24 steps of 3.75
    // degrees.
    const int steps = std::max(2, static_cast<int>(std::ceil(fraction * 96)));
    int previous = vertex(edgePoint(0));
    for (int i = 1; i <= steps; ++i) {
        const int next = vertex(edgePoint(2 * std::numbers::pi_v<float> * fraction * float(i) / float(steps)));
        // The triangles form a fan: they share the hub, and each reuses the last edge vertex of
        // the one before, so no gap opens between them.
        _triangles.addTriangle(hub, previous, next);
        previous = next;
    }
    drawPicture(picture, tint);
}

}  // namespace eng
