// How each kind of transition looks, from its progress (0 to 1).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/scene/Transition.h"

namespace eng {
namespace {

// Tiles of the tiled fades: twelve rows, square-ish columns.
constexpr int kTileRows = 12;
// The page turn: mesh of the turning page, and the roll's radius as a share of the width.
constexpr int kPageColumns = 64, kPageRows = 16;
constexpr float kRollRadius = 0.08f;
// How far the fold leans: the bottom corner turns first.
constexpr float kFoldSlant = 0.3f;

// How much of a tile (0 gone, 1 whole) is left; where is 0 where the fade starts, 1 where it ends.
float tileShare(float where, float progress) {
    if (progress <= 0) return 1;
    return std::clamp(std::pow(where / progress, 6.0f), 0.0f, 1.0f);
}

}  // namespace

void SdlRenderer::drawTransition(const TransitionScene& transition) {
    const float progress = transition.getProgress();
    const std::string& kind = transition.getKind();
    if (auto* fade = dynamic_cast<const TransitionFade*>(&transition))
        drawFade(transition, fade->getColor(), progress);
    else if (kind.rfind("fade_", 0) == 0)
        drawTiles(transition, progress);
    else if (kind.rfind("page_turn", 0) == 0)
        drawPageTurn(transition, progress);
    else
        drawScene(*transition.getInScene());
}

// The outgoing screen darkens to the colour over the first half, the new one comes out of it over the second.
void SdlRenderer::drawFade(const TransitionScene& transition, const Color3B& color, float progress) {
    const bool first = progress < 0.5f;
    const Scene* shown = first ? transition.getOutScene() : transition.getInScene();
    if (shown) drawScene(*shown);
    const float cover = first ? progress * 2 : (1 - progress) * 2;
    fill({color.r, color.g, color.b, static_cast<Uint8>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255))});
}

// The new screen lies under the old one, whose tiles shrink away from one corner or edge to the other.
void SdlRenderer::drawTiles(const TransitionScene& transition, float progress) {
    drawScene(*transition.getInScene());
    SDL_Texture* old = drawOffscreen(transition.getOutScene(), _offscreen[0]);
    if (!old || !transition.getOutScene()) return;
    const std::string& kind = transition.getKind();
    const int rows = kTileRows;
    const int columns = std::max(1, static_cast<int>(std::lround(kTileRows * float(_width) / float(_height))));
    const float tileW = float(_width) / columns, tileH = float(_height) / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Grid place from the bottom left, 0 to 1, in the direction the fade travels.
            const float x = (column + 0.5f) / columns, y = (rows - row - 0.5f) / rows;
            float where = (x + y) / 2;                 // toward the top right
            if (kind == "fade_bl") where = 1 - where;  // toward the bottom left
            if (kind == "fade_up") where = y;
            if (kind == "fade_down") where = 1 - y;
            const float share = tileShare(where, progress);
            if (share <= 0) continue;
            const SDL_Rect from{static_cast<int>(column * tileW), static_cast<int>(row * tileH),
                                static_cast<int>((column + 1) * tileW) - static_cast<int>(column * tileW),
                                static_cast<int>((row + 1) * tileH) - static_cast<int>(row * tileH)};
            const float w = from.w * share, h = from.h * share;
            const SDL_FRect to{from.x + (from.w - w) / 2, from.y + (from.h - h) / 2, w, h};
            SDL_RenderCopyF(_renderer, old, &from, &to);
        }
    }
}

// The turning page rolls up from its right edge, bottom corner first, over the page below
// and off to the left. Forward, the old page turns away from the new; backward, the new page
// unrolls onto the old.
void SdlRenderer::drawPageTurn(const TransitionScene& transition, float progress) {
    auto* turn = dynamic_cast<const TransitionPageTurn*>(&transition);
    const bool backwards = turn && turn->isBackwards();
    const Scene* below = backwards ? transition.getOutScene() : transition.getInScene();
    const Scene* turning = backwards ? transition.getInScene() : transition.getOutScene();
    if (below) drawScene(*below);
    SDL_Texture* page = drawOffscreen(turning, _offscreen[0]);
    if (!page || !turning) return;
    const float rolled = backwards ? 1 - progress : progress;

    const float w = float(_width), h = float(_height);
    const float radius = kRollRadius * w;
    const float slant = kFoldSlant * h;
    // The fold at the top, moving from the right edge until the roll has left the screen.
    const float foldTop = w + slant - rolled * (w + slant + 2 * radius);
    Triangles mesh;
    std::vector<int> index((kPageColumns + 1) * (kPageRows + 1));
    for (int r = 0; r <= kPageRows; ++r) {
        const float y = h * r / kPageRows;
        const float fold = foldTop - slant * y / h;
        for (int c = 0; c <= kPageColumns; ++c) {
            const float x = w * c / kPageColumns;
            float px = x, shade = 1;
            if (x > fold) {
                const float angle = (x - fold) / radius;
                px = fold + radius * std::sin(angle);
                // The back of the page is the paler side; both dim as they face away.
                const float facing = std::cos(angle);
                shade = facing >= 0 ? 0.6f + 0.4f * facing : 0.75f - 0.25f * facing * facing;
            }
            const auto level = static_cast<Uint8>(std::lround(255 * shade));
            index[r * (kPageColumns + 1) + c] = mesh.addVertex({px, y}, {level, level, level, 255}, x / w, y / h);
        }
    }
    // Flat cells first, then the roll from its inside out, so later layers lie on top.
    for (int c = 0; c < kPageColumns; ++c) {
        for (int r = 0; r < kPageRows; ++r) {
            const int a = index[r * (kPageColumns + 1) + c], b = index[r * (kPageColumns + 1) + c + 1];
            const int d = index[(r + 1) * (kPageColumns + 1) + c], e = index[(r + 1) * (kPageColumns + 1) + c + 1];
            mesh.addTriangle(a, b, e);
            mesh.addTriangle(a, e, d);
        }
    }
    mesh.draw(_renderer, page);
}

}  // namespace eng
