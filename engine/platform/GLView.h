#pragma once
// The window or screen: frame size in pixels and the design resolution the app lays out in.
// A view made while the installed backends are windowed (installBackends) is a desktop
// window, which takes any shape where a device is held landscape: under FIXED_HEIGHT a frame
// narrower than the design shows the whole design space, with bands above and below, instead
// of cutting its sides.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

enum class ResolutionPolicy {
    EXACT_FIT,
    SHOW_ALL,      // the whole design space at one scale, bars beside it
    FIXED_HEIGHT,  // design height kept, design width follows the screen's aspect ratio; on a
                   // narrower screen the design space is centred, cut evenly at both sides (a
                   // device held landscape), or shown whole in a window (below)
};

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    bool operator==(const GLContextAttrs&) const = default;
};

class GLView : public Ref {
public:
    // The screen size the platform reports; the runner sets it from --frame.
    static void setDefaultFrameSize(const Size& size);
    static Size getDefaultFrameSize();
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    static GLView* create(const std::string& title);
    static GLView* createWithRect(const std::string& title, const Rect& rect);

    const std::string& getTitle() const { return _title; }
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // A pixel of the screen (origin top left) in design points (origin bottom left).
    Vec2 viewToDesign(const Vec2& pixel) const;
    Vec2 designToView(const Vec2& point) const;

private:
    friend class Making;
    GLView(const std::string& title, const Size& frame);
    void applyPolicy();
    // The whole requested design space at one scale, centred.
    void showAll();

    std::string _title;
    Size _frameSize;
    Size _requestedDesignSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    float _scaleX = 1, _scaleY = 1;
    Vec2 _viewportOrigin;  // pixels, bottom left of the design space on screen
    bool _hasDesign = false;
    bool _windowed = false;
};

}  // namespace eng
