/*
 * Turns the frame size and the requested design size into two scales and a viewport origin, which
 * the pixel and point conversions then share. A change of design size, or of the frame once a
 * design is set, runs applyPolicy(), which works them out afresh. The default frame size and the
 * context attributes are process-wide; changing the default frame affects only views that create()
 * makes later.
 */
#include "engine/platform/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Backends.h"

namespace eng {
namespace {
Size& defaultFrame() {
    static Size size{1024, 768};
    return size;
}
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}
}  // namespace

void GLView::setDefaultFrameSize(const Size& size) { defaultFrame() = size; }
Size GLView::getDefaultFrameSize() { return defaultFrame(); }
void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

GLView* GLView::create(const std::string& title) { return make<GLView>(title, defaultFrame()); }

GLView* GLView::createWithRect(const std::string& title, const Rect& rect) { return make<GLView>(title, rect.size); }

GLView::GLView(const std::string& title, const Size& frame)
    : _title(title), _frameSize(frame), _designSize(frame), _windowed(installedBackends().windowed) {}

void GLView::setFrameSize(float width, float height) {
    _frameSize = {width, height};
    // Until a design size is set the scales stay 1 and the design size stays the frame given at
    // construction.
    if (_hasDesign) applyPolicy();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A zero or negative size leaves the earlier design in force and keeps zero out of the
    // divisions in applyPolicy().
    if (width <= 0 || height <= 0) return;
    _requestedDesignSize = {width, height};
    _policy = policy;
    _hasDesign = true;
    applyPolicy();
}

void GLView::applyPolicy() {
    // Starts from the size asked for, not _designSize, because FIXED_HEIGHT overwrites that width
    // and repeated resizes would build on each other.
    const Size want = _requestedDesignSize;
    _designSize = want;
    _viewportOrigin = {};
    if (_frameSize.width <= 0 || _frameSize.height <= 0) {
        // An empty frame would give scale 0, and viewToDesign() divides by the scale.
        _scaleX = _scaleY = 1;
        return;
    }
    _scaleX = _frameSize.width / want.width;
    _scaleY = _frameSize.height / want.height;
    switch (_policy) {
        case ResolutionPolicy::EXACT_FIT:
            break;
        case ResolutionPolicy::SHOW_ALL:
            showAll();
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            // Compares aspect ratios without dividing: a 600x800 frame with a 1024x768 design
            // gives 460800 < 819200, so it is narrower.
            if (_windowed && _frameSize.width * want.height < want.width * _frameSize.height) {
                showAll();
                break;
            }
            _scaleX = _scaleY;
            _designSize.width = std::ceil(_frameSize.width / _scaleX);
            // Narrower than the design: the layout is cut evenly at both sides, not at the right.
            if (_designSize.width < want.width) _viewportOrigin.x = (_frameSize.width - want.width * _scaleX) * 0.5f;
            break;
    }
}

void GLView::showAll() {
    const Size want = _requestedDesignSize;
    // The smaller ratio lets both sides fit. 1024x768 in 600x800 scales by 0.5859, fills 600x450
    // and leaves bands of 175 pixels above and below.
    _scaleX = _scaleY = std::min(_frameSize.width / want.width, _frameSize.height / want.height);
    _viewportOrigin = {(_frameSize.width - want.width * _scaleX) * 0.5f,
                       (_frameSize.height - want.height * _scaleY) * 0.5f};
}

Size GLView::getVisibleSize() const { return _designSize; }

// The design point at the bottom left of the screen; beside bars it is the design origin.
Vec2 GLView::getVisibleOrigin() const {
    // The origin is negative only where the design is cut: a 1024x768 design on a 600x768 device
    // has origin x -212, so the first visible point is x = 212.
    return {std::max(0.0f, -_viewportOrigin.x / _scaleX), std::max(0.0f, -_viewportOrigin.y / _scaleY)};
}

Vec2 GLView::viewToDesign(const Vec2& pixel) const {
    const float fromBottom = _frameSize.height - pixel.y;
    return {(pixel.x - _viewportOrigin.x) / _scaleX, (fromBottom - _viewportOrigin.y) / _scaleY};
}

Vec2 GLView::designToView(const Vec2& point) const {
    const float fromBottom = point.y * _scaleY + _viewportOrigin.y;
    return {point.x * _scaleX + _viewportOrigin.x, _frameSize.height - fromBottom};
}

}  // namespace eng
