/*
 * Starts Xvfb, learns its display number over a pipe and keeps the process until the object is
 * destroyed. Its output goes to a temporary log, which supplies the reason when no number arrives
 * and is removed on failure or with the server. start() returns an object only after a number was
 * read, so clients can connect to display() at once.
 */
#include "tests/desktop/XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace test {
namespace {

// A loaded machine may take a while to start a server.
constexpr int kStartLimitMs = 30000;

std::string lastLines(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    while (!all.empty() && all.back() == '\n') all.pop_back();
    // At most the last 400 characters: of 1000, those from 600 on.
    const size_t from = all.size() > 400 ? all.size() - 400 : 0;
    return all.substr(from);
}

void stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

std::unique_ptr<XServer> XServer::start(int width, int height, std::string* why) {
    char log[] = "/tmp/tiko-xvfb-XXXXXX";
    const int logFd = ::mkstemp(log);
    int ready[2];
    if (logFd < 0 || ::pipe(ready) != 0) {
        *why = "no log file or pipe for Xvfb";
        if (logFd >= 0) ::close(logFd);
        return nullptr;
    }
    // Xvfb picks a free display itself and writes its number to the pipe once it takes clients.
    const std::string fd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, logFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, logFd, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(logFd);
    ::close(ready[1]);
    if (failed) {
        ::close(ready[0]);
        ::unlink(log);
        *why = "Xvfb is not installed (scripts/setup installs it)";
        return nullptr;
    }
    std::string number;
    // The limit applies to each byte. As the parent's write end is closed, a server that dies ends
    // the loop at once instead of using up the limit.
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (::poll(&wait, 1, kStartLimitMs) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    if (number.empty()) {
        // This also reaps a server that has already ended, and the log is read only after it has
        // stopped writing.
        stop(pid);
        *why = "Xvfb did not start: " + lastLines(log);
        ::unlink(log);
        return nullptr;
    }
    return std::unique_ptr<XServer>(new XServer(pid, ":" + number, log));
}

XServer::XServer(pid_t pid, std::string display, std::string log)
    : _pid(pid), _display(std::move(display)), _log(std::move(log)) {}

XServer::~XServer() {
    // SIGTERM lets the server clean up its display's lock and socket before it is waited for.
    stop(_pid);
    ::unlink(_log.c_str());
}

}  // namespace test
