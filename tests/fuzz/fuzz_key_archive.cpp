// The key archive the two key files form: any bytes give a usable key or a reason.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/LumoUserDataKeyArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/tiko-fuzz-key-" + std::to_string(getpid()) + ".zip";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    std::string problem;
    const auto key = lumo_user_data::readKeyFromArchive(path, &problem);
    if (!key && problem.empty()) std::abort();
    if (key && key->find('\0') != std::string::npos) std::abort();
    return 0;
}
