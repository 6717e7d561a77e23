/*
 * Turns one archive into two key files: it reads the archive whole, checks that a key can be read
 * from it, cuts the bytes in two and hands both parts to a single replacement. These checks come
 * before anything is written, so a refused archive or split leaves the asset folder untouched.
 */
#include "tools/keyfiles/KeyFiles.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "config/Config.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/WholeFile.h"
#include "services/LumoUserDataKeyArchive.h"

namespace keyfiles {

namespace fs = std::filesystem;

namespace {

// Returns false so that a caller can report and leave in one statement; a null problem drops the
// reason.
bool fail(std::string* problem, std::string reason) {
    if (problem) *problem = std::move(reason);
    return false;
}

// The archive as given, or why it cannot be had: a file that is not there is not a
// broken archive.
std::optional<std::string> readArchive(const std::string& path, std::string* problem) {
    std::string reason;
    std::optional<std::string> bytes = eng::readWholeFile(path, &reason);
    if (bytes) return bytes;
    std::error_code error;
    const bool missing = fs::status(path, error).type() == fs::file_type::not_found;
    fail(problem, path + (missing ? ": missing (" : ": unreadable (") + reason + ")");
    return std::nullopt;
}

}  // namespace

bool writeKeyFiles(const std::string& archivePath, const std::string& assetRoot, std::size_t split,
                   std::string* problem) {
    const std::optional<std::string> read = readArchive(archivePath, problem);
    if (!read) return false;
    std::string keyProblem;
    if (!lumo_user_data::readKeyFromArchive(archivePath, &keyProblem)) {
        return fail(problem, archivePath + ": " + keyProblem);
    }
    const std::string_view bytes = *read;
    // An odd size gives the spare byte to the second file: 301 bytes are cut into 150 and 151.
    if (split == 0) split = bytes.size() / 2;
    if (split >= bytes.size()) return fail(problem, "the split must leave bytes for both files");

    const fs::path root(assetRoot);
    // The parts are views into read, which must stay alive until the replacement returns.
    const eng::FileReplacement halves[] = {{(root / config::kKeyFileFirst).string(), bytes.substr(0, split)},
                                           {(root / config::kKeyFileSecond).string(), bytes.substr(split)}};
    std::error_code error;
    for (const auto& half : halves) fs::create_directories(fs::path(half.path).parent_path(), error);
    return eng::replaceFilesTogether(halves, problem);
}

}  // namespace keyfiles
