/*
 * Turns a folder into an encrypted zip with a marker put in among its bytes, and writes it beside
 * the companion text its password is made from. makePack derives the password, has writeArchive
 * build a temporary zip, reads that back into memory and deletes it, then gets a spot from
 * markerPlace and writes both results. The steps signal failure by false or an empty optional, and
 * makePack stops at the first one.
 */
#include "tools/respack/ResPack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "config/Config.h"
#include "engine/platform/ZipWriter.h"
#include "services/LumoResPackFormat.h"

namespace respack {
namespace {

namespace fs = std::filesystem;

// Returns false so that a caller can give its reason and leave in one statement; with a null
// problem the reason is dropped.
bool fail(std::string* problem, std::string reason) {
    if (problem) *problem = std::move(reason);
    return false;
}

// None when the file cannot be read to its end (a dangling link, no permission, a read
// error): packed as it came, it would be an empty asset that counts as present.
std::optional<std::vector<uint8_t>> readAll(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(size);
    // Exactly the size measured above is asked for, so a file that shrank meanwhile fails instead
    // of coming back short. An empty file succeeds with no bytes.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeAll(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the stream is tested: the last buffered bytes go out here, and a full disk may
    // show only now. A folder that could not be made shows up as a failed open.
    out.close();
    return static_cast<bool>(out);
}

std::mt19937& random() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

std::string randomCompanion() {
    static constexpr std::string_view kLetters = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // The range includes both ends, hence the minus one. The letters leave out l, o, I, O, 0 and
    // 1, which are easily confused.
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string text(16, ' ');
    for (char& c : text) c = kLetters[pick(random())];
    return text;
}

// Folders before what they hold, in name order, so the pack reads the same every time.
std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.push_back(entry.path());
    // Paths compare part by part with the shorter first, so "a" comes before "a/b"; the iterator
    // promises no order of its own.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The archive bytes themselves may hold the marker before the chosen place; the app would
// then cut there, so such a place is no good.
std::optional<std::size_t> markerPlace(const std::vector<uint8_t>& archive, std::optional<std::size_t> wanted) {
    // The highest position to try. A 10-byte archive with a much larger search range allows 0 to
    // 10, where 10 is just past its last byte.
    const std::size_t last = std::min(archive.size(), config::kPackMarkerSearchRange - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::size_t position = wanted ? *wanted : std::uniform_int_distribution<std::size_t>(0, last)(random());
        // The range is checked first, so a wanted position beyond it is never wrapped. Then the
        // marker found first must be the one just put in.
        if (position <= last && lumo_res::findMarkerCut(lumo_res::wrapArchive(archive, position)) == position)
            return position;
        // A wanted position gets a single try, since another would test the same place; random
        // ones get up to 100.
        if (wanted) break;
    }
    return std::nullopt;
}

// Every file and folder under the source as an entry of a new archive.
bool writeArchive(const fs::path& source, const fs::path& archivePath, const std::string& password,
                  std::string* problem) {
    eng::ZipWriter zip(archivePath.string());
    if (!zip.isOpen()) return fail(problem, "cannot write " + archivePath.string());
    std::error_code error;
    for (const fs::path& path : entriesOf(source)) {
        std::string name = path.lexically_relative(source).generic_string();
        const bool folder = fs::is_directory(path, error);
        // A trailing slash is how a zip tells a folder from a file, so empty folders are kept too.
        if (folder) name += '/';
        const auto bytes = folder ? std::vector<uint8_t>() : readAll(path);
        if (!bytes) return fail(problem, "cannot read " + path.string());
        if (!zip.add(name, *bytes, password)) return fail(problem, "cannot add " + name);
    }
    if (!zip.close()) return fail(problem, "cannot finish " + archivePath.string());
    return true;
}

}  // namespace

bool makePack(const Request& request, std::string* problem) {
    const fs::path source(request.sourceFolder);
    std::error_code error;
    if (!fs::is_directory(source, error)) return fail(problem, "not a folder: " + request.sourceFolder);
    const std::string companion = request.companion.empty() ? randomCompanion() : request.companion;
    // The same companion text is written out below; if the two differed, the password could not be
    // rebuilt from the file.
    const std::string password = lumo_res::packPassword(companion);

    const fs::path archivePath = fs::path(request.assetRoot) / "pack.zip.tmp";
    fs::create_directories(archivePath.parent_path(), error);
    const bool written = writeArchive(source, archivePath, password, problem);
    const auto archive = written ? readAll(archivePath) : std::nullopt;
    // Removed before either result is looked at, so the failure returns below need no cleanup of
    // their own.
    fs::remove(archivePath, error);
    if (!written) return false;
    if (!archive) return fail(problem, "cannot read back " + archivePath.string());

    const auto position = markerPlace(*archive, request.markerPosition);
    if (!position) return fail(problem, "no place for the marker where the app finds it first");
    const fs::path pack = fs::path(request.assetRoot) / std::string(config::kPackArchive);
    const fs::path companionPath = fs::path(request.assetRoot) / std::string(config::kPackCompanion);
    if (!writeAll(pack, lumo_res::wrapArchive(*archive, *position)) ||
        !writeAll(companionPath, std::vector<uint8_t>(companion.begin(), companion.end())))
        return fail(problem, "cannot write the pack under " + request.assetRoot);
    return true;
}

}  // namespace respack
