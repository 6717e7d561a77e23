/*
 * Starts the runner as a child process with its standard output on a pipe and turns what it writes
 * into lines that tests can wait for. Bytes leave the pipe in read() alone, which cuts them into
 * lines, parses and stores them and calls the onLine callback. The waits call read() up to a
 * deadline, so the callback runs only while the caller is in a wait. End of output and end of
 * process are tracked apart, by _output and _exitCode.
 */
#include "tests/desktop/RunnerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <rapidjson/document.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

// A line that is not a JSON object keeps its text, with an empty event and time -1.
TraceLine parse(const std::string& text) {
    TraceLine line;
    line.text = text;
    rapidjson::Document json;
    json.Parse(text.c_str());
    if (json.HasParseError() || !json.IsObject()) return line;
    if (json.HasMember("t") && json["t"].IsNumber()) line.time = json["t"].GetDouble();
    if (json.HasMember("ev") && json["ev"].IsString()) line.event = json["ev"].GetString();
    return line;
}

// This process's environment with the entries of env set.
std::vector<std::string> environment(const std::vector<std::string>& env) {
    std::vector<std::string> all;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The name keeps its '=', so that setting A=1 replaces A=0 but leaves AB=2 alone.
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& set : env) replaced = replaced || set.rfind(name, 0) == 0;
        if (!replaced) all.push_back(text);
    }
    all.insert(all.end(), env.begin(), env.end());
    return all;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

}  // namespace

bool waitUntil(const std::function<bool()>& done, Seconds limit) {
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    while (!done()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string TraceLine::field(const std::string& name) const {
    rapidjson::Document json;
    json.Parse(text.c_str());
    if (json.HasParseError() || !json.IsObject() || !json.HasMember(name.c_str())) return {};
    const rapidjson::Value& value = json[name.c_str()];
    return value.IsString() ? value.GetString() : std::string();
}

RunnerProcess::RunnerProcess(const std::string& program, const std::vector<std::string>& args,
                             const std::vector<std::string>& env) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::vector<std::string> argTexts{program};
    argTexts.insert(argTexts.end(), args.begin(), args.end());
    // The runner loads system video and sound drivers whose allocations are not ours: under
    // the sanitizers its leaks go unchecked, however the tests were started.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> all = env;
    all.push_back(std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0");
    std::vector<std::string> envTexts = environment(all);
    // The pointer arrays are temporaries that last until this call returns; they point into
    // argTexts and envTexts, which must outlive it.
    const int failed = posix_spawn(&_pid, program.c_str(), &actions, nullptr, pointers(argTexts).data(),
                                   pointers(envTexts).data());
    // The parent's copy of the write end must close too, or read() would never see the end of the
    // runner's output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed) {
        _pid = -1;
        ::close(pipe[0]);
        return;
    }
    _output = pipe[0];
}

RunnerProcess::~RunnerProcess() {
    // Without an exit code the process has not been reaped, so its pid cannot have passed to
    // another process.
    if (started() && !_exitCode) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    if (_output >= 0) ::close(_output);
}

bool RunnerProcess::read(Seconds limit) {
    if (_output < 0) return false;
    pollfd ready{_output, POLLIN, 0};
    const int waitMs = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(limit).count());
    // Nothing to read within the limit still returns true; false is kept for ended output. A
    // negative limit becomes 0, since poll would wait forever on it.
    if (::poll(&ready, 1, std::max(0, waitMs)) <= 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(_output, buffer, sizeof buffer);
    if (got <= 0) {
        ::close(_output);
        _output = -1;
        return false;
    }
    _partial.append(buffer, static_cast<size_t>(got));
    // One read may bring several lines or part of one: from "a\nb", "a" is stored and "b" stays in
    // _partial until its newline comes.
    for (size_t end; (end = _partial.find('\n')) != std::string::npos;) {
        _lines.push_back(parse(_partial.substr(0, end)));
        _partial.erase(0, end + 1);
        if (_seen) _seen(_lines.back());
    }
    return true;
}

bool RunnerProcess::waitFor(const std::function<bool(const TraceLine&)>& wanted, Seconds limit) {
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    for (;;) {
        // Lines already stored are looked at before the clock or the pipe. The index moves on
        // before the return, so the next wait starts after the match.
        while (_unseen < _lines.size())
            if (wanted(_lines[_unseen++])) return true;
        const Seconds left = until - Clock::now();
        if (left <= Seconds(0) || !read(left)) return false;
    }
}

bool RunnerProcess::waitForEvent(const std::string& event, Seconds limit, const std::string& field,
                                 const std::string& value) {
    return waitFor(
        [&](const TraceLine& line) { return line.event == event && (field.empty() || line.field(field) == value); },
        limit);
}

bool RunnerProcess::reaped() {
    if (_exitCode) return true;
    int status = 0;
    if (::waitpid(_pid, &status, WNOHANG) != _pid) return false;
    // The pid is free for reuse from here on, so the code is kept and waitpid not called again.
    // SIGKILL, signal 9, gives 137.
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

std::optional<int> RunnerProcess::waitForExit(Seconds limit) {
    if (!started()) return {};
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    // The rest of the trace first: a runner blocked on a full pipe would never end.
    while (read(until - Clock::now()) && Clock::now() < until) {
    }
    // Output can end shortly before the process does, hence this second wait. It tests once even
    // when no time is left.
    waitUntil([this] { return reaped(); }, until - Clock::now());
    return _exitCode;
}

}  // namespace test
