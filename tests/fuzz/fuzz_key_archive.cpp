// The key archive the two key files form: any bytes give a usable key or a reason.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/LumoUserDataKeyArchive.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ForgetInputLog forget;
    const std::string path = writeFuzzInput(data, size, "key.zip");
    std::string problem;
    const auto key = lumo_user_data::readKeyFromArchive(path, &problem);
    if (!key && problem.empty()) std::abort();
    if (key && key->find('\0') != std::string::npos) std::abort();
    return 0;
}
