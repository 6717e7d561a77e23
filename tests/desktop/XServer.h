#pragma once
// An X server of the test's own (Xvfb), on a display no other server uses, ended with the test.
#include <sys/types.h>

#include <memory>
#include <string>

namespace test {

class XServer {
public:
    // A screen of width x height pixels; empty, with the reason, when Xvfb cannot start.
    static std::unique_ptr<XServer> start(int width, int height, std::string* why);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return _display; }

private:
    XServer(pid_t pid, std::string display, std::string log);

    pid_t _pid;
    std::string _display;
    std::string _log;
};

}  // namespace test
