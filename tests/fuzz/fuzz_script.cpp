// The runner's script reader: any text gives events in time order or an error naming a line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const runner::ScriptParse parsed = runner::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.error.empty()) {
        if (!parsed.error.starts_with("line ")) std::abort();
        return 0;
    }
    for (size_t i = 1; i < parsed.events.size(); ++i)
        if (parsed.events[i].time < parsed.events[i - 1].time) std::abort();
    return 0;
}
