/*
 * Keeps the current backend as a pointer that starts at a do-nothing object, so current can be
 * used before any install.
 */
#include "engine/scene/RenderBackend.h"

namespace eng {
namespace {

class HeadlessRenderBackend final : public RenderBackend {
public:
    void clearRenderTexture(const RenderTexture&, const Color4B&) override {}
    void drawIntoRenderTexture(const RenderTexture&, const Node&) override {}
    void forgetRenderTexture(const RenderTexture&) override {}
};

HeadlessRenderBackend headless;
RenderBackend* installed = &headless;

}  // namespace

RenderBackend& RenderBackend::current() { return *installed; }

// The previous backend is not destroyed, so its owner must install another before deleting it.
void RenderBackend::install(RenderBackend* backend) { installed = backend ? backend : &headless; }

}  // namespace eng
