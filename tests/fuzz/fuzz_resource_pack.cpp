// The resource pack: any bytes find their marker or not, and unpacking them writes
// nothing outside the pack's own folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "services/LumoRes.h"
#include "services/LumoResPackFormat.h"
#include "tests/fuzz/FuzzFile.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ForgetInputLog forget;
    lumo_res::findMarkerCut(std::vector<uint8_t>(data, data + size));
    static const fs::path sandbox = fuzzScratchPath("pack");
    const fs::path inside = sandbox / "inside";
    fs::remove_all(sandbox);
    fs::create_directories(inside);
    const std::string archive = (inside / "dat.zip").string();
    writeFuzzFile(archive, data, size);
    LumoRes::unzipFile(archive, false, lumo_res::packPassword("fuzz"));
    for (const auto& entry : fs::directory_iterator(sandbox))
        if (entry.path() != inside) std::abort();
    return 0;
}
