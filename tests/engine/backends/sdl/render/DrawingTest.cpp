/*
 * Lets tests draw the running scene on an offscreen canvas and read back single pixels. A Screen
 * puts its canvas's renderer among the installed backends for as long as it lives; draw() paints,
 * and at() turns a design point into a canvas pixel of that last painting. The free functions
 * compare colours and put pictures and a font on disk.
 */
#include "tests/engine/backends/sdl/render/DrawingTest.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/platform/Backends.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"

namespace test {

Screen::Screen() : _canvas(eng::OffscreenCanvas::create(1024, 768)) {
    if (!_canvas) throw std::runtime_error("no software renderer");
    // Over the backends installed: a screen test's sound and message boxes stay.
    eng::Backends platform = eng::installedBackends();
    platform.renderer = _canvas->backends().renderer;
    eng::installBackends(platform);
}

Screen::~Screen() {
    eng::Backends platform = eng::installedBackends();
    // The destructor body runs before _canvas is destroyed, so the renderer is uninstalled while
    // its canvas still exists.
    platform.renderer = nullptr;
    eng::installBackends(platform);
}

void Screen::draw() { _canvas->drawRunningScene(); }

eng::Color4B Screen::at(const eng::Vec2& point) const {
    const eng::Director* director = eng::Director::getInstance();
    const eng::GLView* view = director->getOpenGLView();
    // Without a view only the y axis is turned over, as design points count from the bottom and
    // pixels from the top: at a height of 768, y = 200 reads row 568.
    const eng::Vec2 pixel = view ? view->designToView(point)
                                 : eng::Vec2(point.x, director->getWinSize().height - point.y);
    return _canvas->pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

bool near(const eng::Color4B& colour, const eng::Color3B& want, int tolerance) {
    // Alpha is not compared.
    return std::abs(colour.r - want.r) <= tolerance && std::abs(colour.g - want.g) <= tolerance &&
           std::abs(colour.b - want.b) <= tolerance;
}

void writeSolidPng(const std::string& path, int width, int height, const eng::Color4B& colour) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Widened before the multiplication, so a large picture's pixel count does not overflow int.
    std::vector<eng::Color4B> pixels(static_cast<size_t>(width) * height, colour);
    ASSERT_TRUE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) << path;
}

void installFont(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Overwriting lets a second call for the same path succeed instead of throwing.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", path,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace test

namespace eng {
std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    // The casts print numbers; byte-sized channels would come out as characters.
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace eng
