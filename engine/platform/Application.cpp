/*
 * Keeps a pointer to the application object made last and one list, shared by the whole process,
 * of the URLs passed to openURL.
 */
#include "engine/platform/Application.h"

#include "engine/base/Trace.h"
#include "engine/platform/Backends.h"
#include "engine/platform/SystemBrowserBackend.h"

namespace eng {
namespace {
Application* current = nullptr;
std::vector<std::string>& urls() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    // When a newer object has taken the place, the end of an older one must not clear it.
    if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

bool Application::openURL(const std::string& url) {
    // Recorded before the browser answers, so a link it refuses is listed too.
    urls().push_back(url);
    Trace::emit("url", {{"url", url}});
    return installedBackends().systemBrowser->open(url);
}

std::string Application::getVersion() const { return "1.0"; }

const std::vector<std::string>& Application::openedUrls() { return urls(); }

void Application::clearOpenedUrls() { urls().clear(); }

}  // namespace eng
