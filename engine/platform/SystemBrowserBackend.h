#pragma once
// Opens a URL outside the app (Application::openURL hands it over), answering whether it could.
#include <string>

namespace eng {

class SystemBrowserBackend {
public:
    virtual ~SystemBrowserBackend() = default;
    virtual bool open(const std::string& url) = 0;
};

}  // namespace eng
