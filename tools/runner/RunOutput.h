#pragma once
// Where a run's events go. The trace: one JSON line an event (TraceJson.h), with the log
// lines among them. The desktop's system log: every log line, and every page handed to the
// system browser and every message box (which a headless run shows nowhere else), each
// distinct line once a run, so a problem met at every screen is told once.
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>

namespace runner {

class RunOutput {
public:
    // trace and systemLog may each be null: nothing written there. clock gives the app time
    // in seconds.
    RunOutput(std::FILE* trace, std::FILE* systemLog, std::function<double()> clock);
    ~RunOutput();
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;

private:
    void toSystemLog(const std::string& line);

    std::FILE* _trace;
    std::FILE* _systemLog;
    std::function<double()> _clock;
    std::mutex _mutex;  // log lines may come from a Java thread
    std::unordered_set<std::string> _written;
};

}  // namespace runner
