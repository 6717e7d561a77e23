#pragma once
// Trace events as JSON lines: {"t":12.017,"ev":"scene","name":"SceneMenu"}.
#include <string>

#include "engine/base/Trace.h"

namespace runner {

std::string jsonLine(double time, const std::string& event, const eng::TraceFields& fields);

}  // namespace runner
