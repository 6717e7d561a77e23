#pragma once
// Timed input for the runner, one event a line: "T tap X Y", "T down X Y", "T move X Y",
// "T up X Y", "T cancel X Y" (the system takes the touch away there), "T back",
// "T key CODE", "T pause", "T resume", the web view's loading events "T web_start URL",
// "T web_finish URL", "T web_fail URL", and "T shot FILE" (a screenshot written as PNG).
// T is in seconds of app time, X Y in design points. Blank lines and lines starting with #
// are skipped.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace runner {

struct ScriptEvent {
    enum class Kind { Tap, Down, Move, Up, Cancel, Back, Key, Pause, Resume, WebStart, WebFinish, WebFail, Shot };
    double time = 0;
    Kind kind = Kind::Tap;
    eng::Vec2 at;
    int finger = 0;  // which touch, for two at once
    int key = 0;
    std::string url;
    std::string file;  // of a screenshot
};

struct ScriptParse {
    std::vector<ScriptEvent> events;  // in time order, ties in line order
    std::string error;                // "line N: ..." when a line cannot be read
};

ScriptParse parseScript(const std::string& text);

}  // namespace runner
