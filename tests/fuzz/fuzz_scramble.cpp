// The scrambled settings values: any stored text reads back as a value or the documented
// out-of-range error, and every text that can be scrambled reads back as it was.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "config/Config.h"
#include "services/LumoUserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (LumoUserData::_raw.empty()) LumoUserData::_raw = config::fallbackKey();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        LumoUserData::_DecryptString(text);
        LumoUserData::_DecryptInt(text);
        LumoUserData::_DecryptFloat(text);
        LumoUserData::_DecryptBool(text);
    } catch (const std::out_of_range&) {
        // More numbers than the key has bytes.
    }
    if (text.size() <= LumoUserData::_raw.size() && text.find('\0') == std::string::npos) {
        for (const bool fixed : {true, false})
            if (LumoUserData::_DecryptString(LumoUserData::_EncryptString(text, fixed)) != text) std::abort();
    }
    return 0;
}
