#pragma once
// The headless renderer: there are no pictures, so it draws nothing; a render texture keeps
// its own record of what was drawn into it (RenderTexture::getStamps), whichever renderer runs.
#include "engine/platform/RenderBackend.h"

namespace eng {

class HeadlessRenderer final : public RenderBackend {
public:
    void clearRenderTexture(const RenderTexture&, const Color4B&) override {}
    void drawIntoRenderTexture(const RenderTexture&, const Node&) override {}
    void forgetRenderTexture(const RenderTexture&) override {}
};

}  // namespace eng
