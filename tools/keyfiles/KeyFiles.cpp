/*
 * Checks that an archive yields a key, reads it whole and writes its bytes as two consecutive
 * pieces, so joining the files in order restores the archive. Nothing is written until the key,
 * the read and the split have all passed. Each failure goes through one helper that fills in the
 * reason, if the caller wants it, and returns false.
 */
#include "tools/keyfiles/KeyFiles.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "config/Config.h"
#include "engine/platform/WholeFile.h"
#include "services/LumoUserDataKeyArchive.h"

namespace keyfiles {

namespace fs = std::filesystem;

namespace {

bool fail(std::string* problem, std::string reason) {
    if (problem) *problem = std::move(reason);
    return false;
}

bool writePart(const fs::path& path, const char* data, std::size_t size) {
    std::error_code ec;
    // The error is ignored because a missing folder makes the open below fail, and good() then
    // reports it.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a late write error still shows in good().
    out.close();
    return out.good();
}

}  // namespace

bool writeKeyFiles(const std::string& archivePath, const std::string& assetRoot, std::size_t split,
                   std::string* problem) {
    std::string keyProblem;
    if (!lumo_user_data::readKeyFromArchive(archivePath, &keyProblem)) {
        return fail(problem, archivePath + ": " + keyProblem);
    }
    std::string readProblem;
    std::optional<std::string> read = eng::readWholeFile(archivePath, &readProblem);
    if (!read) return fail(problem, "cannot read " + archivePath + " (" + readProblem + ")");
    const std::string& bytes = *read;
    // An odd size gives the extra byte to the second file: 301 bytes become 150 and 151.
    if (split == 0) split = bytes.size() / 2;
    if (split >= bytes.size()) return fail(problem, "the split must leave bytes for both files");

    const fs::path root(assetRoot);
    const fs::path first = root / config::kKeyFileFirst;
    const fs::path second = root / config::kKeyFileSecond;
    if (!writePart(first, bytes.data(), split)) return fail(problem, "cannot write " + first.string());
    if (!writePart(second, bytes.data() + split, bytes.size() - split)) {
        return fail(problem, "cannot write " + second.string());
    }
    return true;
}

}  // namespace keyfiles
