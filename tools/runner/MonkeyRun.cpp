/*
 * Spreads the monkey's events over as many launches as they need, each in a forked child, so a
 * crash ends that launch and not the whole run. The parent never runs the app itself, which lets
 * each child start from the same untouched app state. A child sends its counts back as text
 * through a pipe, and the parent adds them up and judges the exit status. The first failure stops
 * the loop, and a summary is printed either way.
 */
#include "tools/runner/MonkeyRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "tools/runner/Runner.h"

// Under AddressSanitizer (GCC says so by a macro, clang by a feature) leaks can be checked.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIKO_CHECKS_LEAKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TIKO_CHECKS_LEAKS 1
#endif
#ifdef TIKO_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace runner {
namespace {

// Serves both for one launch and for the running total. The defaults are also what remains when a
// child dies before it writes its report.
struct LaunchReport {
    unsigned long sent = 0;
    int changes = 0;
    bool leaked = false;
    std::map<std::string, int> visits;
};

// Whether the launch, torn down, left memory it no longer reaches. A launch ends in
// _exit, which skips the sanitizer's own check at exit, so it is checked here. The check
// prints the sanitizer's report; without the sanitizer there is nothing to check.
bool leaked() {
#ifdef TIKO_CHECKS_LEAKS
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

// One line of totals, then one line per screen, for example "400 12 0" followed by "SceneMenu 3".
// The reader splits at white space, so a screen name must not contain any.
std::string encode(const Monkey& monkey, bool leak) {
    std::ostringstream out;
    out << monkey.eventsSent() << ' ' << monkey.sceneChanges() << ' ' << leak << '\n';
    for (const auto& [screen, count] : monkey.screensVisited()) out << screen << ' ' << count << '\n';
    return out.str();
}

// Empty text fails the first extraction, the stream stays failed, and the report keeps its zeros.
LaunchReport decode(const std::string& text) {
    LaunchReport report;
    std::istringstream in(text);
    in >> report.sent >> report.changes >> report.leaked;
    std::string screen;
    int count = 0;
    while (in >> screen >> count) report.visits[screen] += count;
    return report;
}

// Reads until end of file, which comes only once no process holds the write end open; the parent
// must therefore close its own copy first.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    return text;
}

}  // namespace

bool leaksChecked() {
#ifdef TIKO_CHECKS_LEAKS
    return true;
#else
    return false;
#endif
}

const std::vector<std::string> kScreensOfTheMap = {
    "SceneMenu",   "SceneRead01",        "SceneRead02",     "SceneRead03",        "SceneRead04",
    "SceneRead05", "SceneRead06",        "SceneRead07",     "SceneRead08",        "SceneRead09",
    "SceneTamat",  "SceneGameTebakKata", "SceneGameTapTap", "SceneGamePerbedaan", "SceneGameLabirin",
    "SceneResult", "ScenePersetujuan",   "SceneSetting",    "SceneMore",          "SceneBye"};

int runMonkey(const Options& options, const Launch& launch) {
    const auto wallStart = std::chrono::steady_clock::now();
    const uint32_t seed = options.seed.value_or(1);
    LaunchReport total;
    int launches = 0, code = 0;
    std::string failure;
    // A launch may end before its events are used up, and the next gets the rest: of 1000 events,
    // if the first launch sends 400, the second is given 600.
    while (total.sent < options.monkey && code == 0) {
        int report[2];
        // Text still in the stdio buffers would be copied into the child by the fork and could be
        // printed twice.
        std::fflush(nullptr);
        pid_t child = -1;
        if (::pipe(report) == 0 && (child = ::fork()) < 0) {
            ::close(report[0]);
            ::close(report[1]);
        }
        // The child id keeps its -1 when the pipe cannot be made, so this one test covers a failed
        // pipe and a failed fork.
        if (child < 0) {
            code = 1;
            failure = "cannot start launch " + std::to_string(launches + 1) + " (" + std::strerror(errno) + ")";
            break;
        }
        if (child == 0) {
            ::close(report[0]);
            // Each launch its own stream, the same for the same seed.
            Options once = options;
            // The first launch uses the seed itself; with seed 1 the third gets 1 + 2 * 7919 =
            // 15839. Unsigned arithmetic wraps round for large seeds.
            once.seed = seed + static_cast<uint32_t>(launches) * 7919u;
            Monkey monkey(*once.seed, options.monkey - total.sent);
            const int exitCode = launch(once, monkey);
            const std::string text = encode(monkey, leaked());
            if (::write(report[1], text.data(), text.size()) < 0) ::_exit(1);
            ::_exit(exitCode);
        }
        ::close(report[1]);
        // Read before waiting: a child whose report overfills the pipe would block in its write
        // while the parent waited for it to exit.
        const LaunchReport got = decode(readAll(report[0]));
        ::close(report[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ++launches;
        // Added before the status is judged, so the summary also counts what a failing launch
        // reported.
        total.sent += got.sent;
        total.changes += got.changes;
        for (const auto& [screen, count] : got.visits) total.visits[screen] += count;
        // The order matters. An exit code means something only when no signal ended the child, and
        // a crashed child also leaves an empty report, which would otherwise be taken for a launch
        // that sent nothing.
        if (WIFSIGNALED(status)) {
            code = 1;
            failure = "launch " + std::to_string(launches) + " died of signal " + std::to_string(WTERMSIG(status));
        } else if (WEXITSTATUS(status) != 0) {
            code = WEXITSTATUS(status) == Runner::kLockedUp ? Runner::kLockedUp : 1;
            failure = "launch " + std::to_string(launches) + " exited with " + std::to_string(WEXITSTATUS(status));
        } else if (got.leaked) {
            code = 1;
            failure = "launch " + std::to_string(launches) + " leaked (the sanitizer's report above)";
        } else if (got.sent == 0) {
            // Without this stop the total would not grow and the loop could go on for ever.
            code = 1;
            failure = "launch " + std::to_string(launches) + " sent no event";
        }
    }
    if (code == 0 && options.expectEveryScreen) {
        std::string missed;
        // Looked up with count, since indexing the map would insert the missed screens and raise
        // the number of screens in the summary.
        for (const std::string& screen : kScreensOfTheMap)
            if (!total.visits.count(screen)) missed += (missed.empty() ? "" : ", ") + screen;
        if (!missed.empty()) {
            code = 1;
            failure = "never visited " + missed;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::string screens;
    for (const auto& [screen, count] : total.visits)
        screens += (screens.empty() ? "" : ", ") + screen + " " + std::to_string(count);
    std::fprintf(stderr, "monkey: %lu events, %d launches, %d scene changes, %zu screens (%s), %.1f s wall%s%s\n",
                 total.sent, launches, total.changes, total.visits.size(), screens.c_str(), wall,
                 failure.empty() ? "" : "; FAILED: ", failure.c_str());
    return code;
}

}  // namespace runner
