#pragma once
// Drawing tests look at real pixels: a software-rendered screen of 1024 x 768, installed as
// the drawing backend for the test, and solid-coloured pictures so each part can be told
// apart by its colour.
#include <memory>
#include <ostream>
#include <string>

#include "engine/backends/sdl/OffscreenCanvas.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace test {

// The running scene drawn on a software-rendered surface.
class Screen {
public:
    Screen();
    ~Screen();
    // Draws the running scene as it is now.
    void draw();
    // The colour drawn at a design point (the last draw).
    eng::Color4B at(const eng::Vec2& point) const;
    eng::OffscreenCanvas& canvas() { return *_canvas; }

private:
    std::unique_ptr<eng::OffscreenCanvas> _canvas;
};

// Every channel within tolerance.
bool near(const eng::Color4B& colour, const eng::Color3B& want, int tolerance = 10);
// A picture of one colour.
void writeSolidPng(const std::string& path, int width, int height, const eng::Color4B& colour);
// DejaVu Sans, copied where a screen looks for its font.
void installFont(const std::string& path);

}  // namespace test

namespace eng {
// So a failed comparison names the colour.
std::ostream& operator<<(std::ostream& out, const Color4B& c);
}  // namespace eng
