// The skeleton readers: any atlas file and any skeleton JSON give their data or a reason.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ForgetInputLog forget;
    const auto atlas = eng::SkeletonAtlas::createFromFile(writeFuzzInput(data, size, "skeleton.atlas"));
    const eng::AttachmentLoader loader(atlas.get());
    eng::SkeletonJson json(&loader);
    json.setScale(0.5f);
    const auto skeleton = json.readSkeletonData(std::string(reinterpret_cast<const char*>(data), size));
    if (!skeleton && json.getError().empty()) std::abort();
    return 0;
}
