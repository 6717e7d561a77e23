#pragma once
// The runner started as a person starts it, as a process of its own: its trace read a line
// at a time as it comes, every wait with a time limit, and its exit code.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

using Seconds = std::chrono::duration<double>;

// Polls done() every few milliseconds until it holds (true) or the limit has passed (false).
bool waitUntil(const std::function<bool()>& done, Seconds limit);

// One line of the runner's trace.
struct TraceLine {
    double time = -1;   // app time in seconds
    std::string event;  // "scene", "effect", ...
    std::string text;   // the whole line

    // A text field of the line; empty when it has none.
    std::string field(const std::string& name) const;
};

class RunnerProcess {
public:
    // Starts program with args, its environment this process's with env's "NAME=value"
    // entries set. started() tells whether it runs.
    RunnerProcess(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& env = {});
    // A runner still running is killed.
    ~RunnerProcess();
    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;

    bool started() const { return _pid > 0; }
    pid_t pid() const { return _pid; }

    // Called with every trace line the moment it is read.
    void onLine(std::function<void(const TraceLine&)> seen) { _seen = std::move(seen); }
    // Reads the trace until a line for which wanted holds (true), or the runner's output
    // ends or the limit passes (false). Each wait looks at the lines after those an earlier
    // wait looked at; every line read is kept.
    bool waitFor(const std::function<bool(const TraceLine&)>& wanted, Seconds limit);
    // A line of this event whose field has this value (any line of the event when no field
    // is named).
    bool waitForEvent(const std::string& event, Seconds limit, const std::string& field = {},
                      const std::string& value = {});
    const std::vector<TraceLine>& lines() const { return _lines; }

    // The exit code once the runner has ended, within the limit (128 + the signal's number
    // when a signal ended it); empty while it runs. The rest of its trace is read.
    std::optional<int> waitForExit(Seconds limit);

private:
    // Reads what the runner has written within the limit; false once its output has ended.
    bool read(Seconds limit);
    bool reaped();

    pid_t _pid = -1;
    int _output = -1;
    std::string _partial;
    std::vector<TraceLine> _lines;
    size_t _unseen = 0;  // the first line no wait has looked at
    std::function<void(const TraceLine&)> _seen;
    std::optional<int> _exitCode;
};

}  // namespace test
