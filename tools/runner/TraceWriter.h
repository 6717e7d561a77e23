#pragma once
// Prints trace events as JSON lines: {"t":12.017,"ev":"scene","name":"SceneMenu"}.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/base/Trace.h"

namespace runner {

std::string jsonLine(double time, const std::string& event, const eng::TraceFields& fields);

class TraceWriter {
public:
    // clock gives the app time in seconds.
    TraceWriter(std::FILE* out, std::function<double()> clock);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

private:
    std::FILE* _out;
    std::function<double()> _clock;
};

}  // namespace runner
