#include "engine/platform/Backends.h"

#include <mutex>

#include "engine/backends/headless/HeadlessRenderer.h"
#include "engine/backends/headless/HeadlessSystemBrowser.h"
#include "engine/backends/headless/HeadlessWebViews.h"
#include "engine/backends/headless/RecordingAudioBackend.h"
#include "engine/backends/headless/RecordingMessageBox.h"

namespace eng {
namespace {

template <typename Headless, typename Kind>
void orHeadless(std::shared_ptr<Kind>& backend) {
    if (!backend) backend = std::make_shared<Headless>();
}

Backends withHeadlessDefaults(Backends backends) {
    orHeadless<RecordingAudioBackend>(backends.audio);
    orHeadless<RecordingMessageBox>(backends.messageBoxes);
    orHeadless<HeadlessRenderer>(backends.renderer);
    orHeadless<HeadlessWebViews>(backends.webViews);
    orHeadless<HeadlessSystemBrowser>(backends.systemBrowser);
    return backends;
}

struct Installed {
    std::mutex mutex;
    Backends backends = withHeadlessDefaults({});
};

Installed& installed() {
    // Never destroyed: render textures released at exit still reach their renderer.
    static Installed* current = new Installed();
    return *current;
}

}  // namespace

void installBackends(Backends backends) {
    backends = withHeadlessDefaults(std::move(backends));
    Installed& current = installed();
    std::lock_guard<std::mutex> lock(current.mutex);
    // The ones replaced go once the lock is let go, so that their ends may reach the engine.
    std::swap(current.backends, backends);
}

Backends installedBackends() {
    Installed& current = installed();
    std::lock_guard<std::mutex> lock(current.mutex);
    return current.backends;
}

}  // namespace eng
