#include "tests/services/ServicesTest.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Backends.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/LumoUserData.h"

namespace test {

void ServicesTest::SetUp() {
    std::filesystem::create_directories(assets());
    eng::FileUtils::getInstance().setSearchPath(assets());
    eng::FileUtils::getInstance().setWritablePath(data());
    eng::installBackends({.audio = player});
    eng::seedRandom(20261227);
    LumoAudio::_autoLanguage = true;
    GlobalVar::language = 0;
    restart();
    eng::Log::clear();
}

void ServicesTest::TearDown() {
    restart();
    eng::installBackends();
    eng::FileUtils::getInstance().setSearchPath("");
    eng::FileUtils::getInstance().setWritablePath("");
    eng::UserDefault::reload();
}

void ServicesTest::addAsset(const std::string& relative) const {
    ASSERT_TRUE(fixtures::writeEmptySound(assets() + relative));
}

eng::StoreEntries ServicesTest::storedEntries() {
    std::ifstream in(eng::UserDefault::getInstance().getFilePath(), std::ios::binary);
    // No file yet counts as an empty store, not as a failure.
    if (!in) return {};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string problem;
    auto entries = eng::decodeStore(bytes, &problem);
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(entries) << problem;
    return entries.value_or(eng::StoreEntries{});
}

void ServicesTest::restart() {
    eng::UserDefault::reload();
    LumoUserData::_raw.clear();
    LumoRes::respath.clear();
}

}  // namespace test
