/*
 * Builds the scrambling key from the first two entries of a zip archive, taking a fixed number of
 * leading bytes from each. A failure gives no key at all, never a part of one.
 */
#include "services/LumoUserDataKeyArchive.h"

#include <cstdint>
#include <vector>

#include "config/Config.h"
#include "engine/platform/ZipFile.h"

namespace lumo_user_data {

namespace {

std::optional<std::string> fail(std::string* problem, const char* reason) {
    if (problem) *problem = reason;
    return std::nullopt;
}

// An empty name stands for an entry that does not exist. The size test keeps the cuts made for the
// key within the data.
bool readEntry(eng::ZipFile& zip, const std::string& name, std::size_t atLeast, std::vector<uint8_t>& out) {
    if (name.empty()) return false;
    bool ok = false;
    out = zip.getFileData(name, &ok);
    return ok && out.size() >= atLeast;
}

}  // namespace

std::optional<std::string> readKeyFromArchive(const std::string& archivePath, std::string* problem) {
    eng::ZipFile zip(archivePath);
    if (!zip.isOpen()) return fail(problem, "not a zip archive");
    std::string firstName = zip.getFirstFilename();
    std::string secondName = zip.getNextFilename();
    std::vector<uint8_t> first;
    std::vector<uint8_t> second;
    if (!readEntry(zip, firstName, config::kKeyBytesFromFirstEntry, first) ||
        !readEntry(zip, secondName, config::kKeyBytesFromSecondEntry, second)) {
        return fail(problem, "the first two entries are missing, unreadable or too short for the key");
    }
    // The second entry's bytes lead: with counts of 2 and 3, entries starting "ab" and "xyz" would
    // give "xyzab".
    std::string key(second.begin(), second.begin() + config::kKeyBytesFromSecondEntry);
    key.append(first.begin(), first.begin() + config::kKeyBytesFromFirstEntry);
    // XOR with a zero key byte would leave the text byte at that position as it is.
    if (key.find('\0') != std::string::npos) return fail(problem, "a key byte is zero");
    return key;
}

}  // namespace lumo_user_data
