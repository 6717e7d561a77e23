#pragma once
// A runner script through the real runner, headless, on the stand-in assets scripts/run
// gives it: every screen that enters and every transition, at its app time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/app/ScreenTest.h"

namespace test {

struct TimedEvent {
    double time;
    std::string event;  // "scene", "transition" or "exit"
    std::string name;   // the screen's name or the transition's kind
};

class ScriptRunTest : public ScreenTest {
protected:
    void SetUp() override;
    // Runs the script for `seconds` of app time (less when the app ends itself), the shared
    // random engine seeded with `seed` where given.
    std::vector<TimedEvent> run(const std::string& scriptFile, double seconds, std::optional<uint32_t> seed = {});
    // The events as expected, each within two frames of its time after the one before.
    static void expectEvents(const std::vector<TimedEvent>& seen, const std::vector<TimedEvent>& expected);
};

}  // namespace test
