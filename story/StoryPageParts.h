#pragma once
// A page's layout table: one row per picture part, in the order the parts are added to
// the page (and so drawn, back to front).
#include "engine/base/Geometry.h"

namespace eng {
class Sprite;
}  // namespace eng

// Where a part is held and turns about. By default its centre. A plain anchor is set
// after the position, so the position is where that point of the picture stands; a
// moved anchor keeps the picture where its centre was placed.
struct PartAnchor {
    eng::Vec2 point{0.5f, 0.5f};
    bool keepPicture = false;
};

constexpr PartAnchor anchorAt(float x, float y) { return {{x, y}, false}; }
constexpr PartAnchor anchorMoved(float x, float y) { return {{x, y}, true}; }

template <class Page>
struct PagePart {
    eng::Sprite* Page::*member;
    // A picture by its name under "gfx/"; with a cell, the path of a frame sheet, loaded
    // straight from there.
    const char* picture;
    eng::Vec2 position;
    PartAnchor anchor{};
    // The frame sheet's cell the part shows at first; empty for a plain picture.
    eng::Rect cell{};
};
