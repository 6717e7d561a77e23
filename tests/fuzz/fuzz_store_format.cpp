// The settings file as read back at start-up: any bytes give entries or a reason, and
// entries written again read back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/StoreFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto entries = eng::decodeStore(bytes, &problem);
    if (!entries) {
        if (problem.empty()) std::abort();
        return 0;
    }
    const auto again = eng::decodeStore(eng::encodeStore(*entries));
    if (!again || *again != *entries) std::abort();
    return 0;
}
