/*
 * Sets the scrambling key in _raw. init tries the two key files; when either is absent, the joined
 * archive cannot be written or no key can be read from it, the fallback key takes their place.
 * _checkSuperKey guards saves and loads, and sets the key itself when it finds none.
 */
#include <stdexcept>
#include <vector>

#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "services/LumoUserData.h"
#include "services/LumoUserDataKeyArchive.h"

std::string LumoUserData::_raw;

namespace {

constexpr std::size_t kShortestKey = 5;

}  // namespace

void LumoUserData::init() { _setSuperKey(); }

void LumoUserData::_setKey() { _raw = config::fallbackKey(); }

// The key is never kept in the program: it is read from the two key files, joined
// into a temporary archive in the writable folder.
void LumoUserData::_setSuperKey() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string firstFile(config::kKeyFileFirst);
    const std::string secondFile(config::kKeyFileSecond);
    if (!files.isFileExist(firstFile) || !files.isFileExist(secondFile)) {
        _setKey();
        return;
    }
    std::vector<uint8_t> joined = files.getDataFromFile(firstFile);
    std::vector<uint8_t> second = files.getDataFromFile(secondFile);
    // The archive is cut across the two files, so the second must follow the first directly.
    // ZipFile opens by path, which is why the joined bytes are written out.
    joined.insert(joined.end(), second.begin(), second.end());
    const std::string archive = files.getWritablePath() + std::string(config::kKeyArchiveName);
    if (!files.writeDataToFile(joined, archive)) {
        _setKey();
        return;
    }
    std::string problem;
    std::optional<std::string> key = lumo_user_data::readKeyFromArchive(archive, &problem);
    if (!key) {
        eng::log("LumoUserData: key files unusable (%s), using the fallback key", problem.c_str());
        _setKey();
        return;
    }
    _raw = std::move(*key);
}

// Returns true or throws, never false, so callers need not look at the result.
bool LumoUserData::_checkSuperKey() {
    if (_raw.size() >= kShortestKey) return true;
    _setSuperKey();
    eng::log("WARNING : Key Belum di set di awal");
    throw std::invalid_argument("Belum di init");
}
