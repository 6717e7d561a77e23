// The button melody file: any text gives a melody of its integer notes or none.
#include <cstdint>
#include <string>

#include "services/LumoAudio.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ForgetInputLog forget;
    LumoAudio::_arrMelody.clear();
    LumoAudio::setButtonMelodyData(writeFuzzInput(data, size, "melody.json"));
    return 0;
}
