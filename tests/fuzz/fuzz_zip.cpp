// The zip reader: any bytes open or not, list their entries, and read each whole or fail.
#include <cstdint>
#include <string>

#include "engine/platform/ZipFile.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ForgetInputLog forget;
    const std::string path = writeFuzzInput(data, size, "archive.zip");
    for (const char* password : {"", "kata sandi"}) {
        eng::ZipFile zip(path, "", password);
        for (size_t i = 0; i < zip.entryCount(); ++i) {
            bool ok = false;
            zip.getFileData(zip.entryName(i), &ok);
            zip.readEntry(i, [](const uint8_t*, size_t) { return true; });
        }
    }
    return 0;
}
