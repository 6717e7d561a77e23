/*
 * Starts one xdg-open process for each link and remembers it in _children until reap() finds that
 * it has ended. Someone has to call reap() from time to time, or ended processes stay behind as
 * zombies and the list keeps growing.
 */
#include "engine/backends/sdl/DesktopBrowser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

extern char** environ;

namespace eng {

bool DesktopBrowser::open(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    // argv takes pointers to writable characters, hence these local copies, which outlive the
    // spawn call.
    std::string program = "xdg-open", link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (failed) {
        log("Cannot open %s in the desktop's browser: xdg-open %s", url.c_str(),
            failed == ENOENT ? "is not on PATH" : std::strerror(failed));
        return false;
    }
    _children.push_back({pid, url});
    return true;
}

void DesktopBrowser::reap() {
    for (auto child = _children.begin(); child != _children.end();) {
        int status = 0;
        const pid_t ended = ::waitpid(child->pid, &status, WNOHANG);
        if (ended == 0) {
            ++child;
            continue;
        }
        // On an error waitpid returns -1 and status says nothing, so such an entry is dropped
        // without a message.
        if (ended == child->pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            log("xdg-open could not open %s (%s %d)", child->url.c_str(), WIFEXITED(status) ? "exit code" : "signal",
                WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        child = _children.erase(child);
    }
}

}  // namespace eng
