#include "tools/respack/ResPack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <vector>

#include "config/Config.h"
#include "engine/platform/DurableFile.h"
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

struct Entry {
    fs::path path;
    std::string name;  // relative to the source, ending in "/" for a folder
};

// A walk down the source. A linked folder is walked as if it were there, which would go
// on for ever when the link leads back to a folder it lies in; and the asset root may lie
// in none of the folders walked, or the pack would hold its own half-written self.
struct Walk {
    fs::path assetRoot;          // as the system resolves it
    std::vector<fs::path> down;  // the folders on the way to the current one, resolved
    std::vector<Entry> entries;
    std::string* problem;
};

fs::path resolved(const fs::path& path, std::error_code& error) {
    fs::path real = fs::weakly_canonical(path, error);
    return real.has_filename() ? real : real.parent_path();
}

bool within(const fs::path& inner, const fs::path& outer) {
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

bool walkFolder(Walk& walk, const fs::path& folder, const std::string& prefix);

bool enterFolder(Walk& walk, const fs::path& folder, const std::string& prefix) {
    std::error_code error;
    const fs::path real = resolved(folder, error);
    if (error) return fail(walk.problem, "cannot read the folder " + folder.string() + " (" + error.message() + ")");
    for (const fs::path& above : walk.down) {
        if (within(above, real))
            return fail(walk.problem, "the link " + folder.string() + " leads back into a folder it lies in");
    }
    if (within(walk.assetRoot, real)) {
        return fail(walk.problem,
                    "the asset root " + walk.assetRoot.string() + " lies inside the folder to pack " + folder.string());
    }
    walk.down.push_back(real);
    const bool walked = walkFolder(walk, folder, prefix);
    walk.down.pop_back();
    return walked;
}

// Folders before what they hold, in name order, so the pack reads the same every time.
bool walkFolder(Walk& walk, const fs::path& folder, const std::string& prefix) {
    std::error_code error;
    std::vector<fs::directory_entry> children;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        children.push_back(*it);
    }
    if (error) return fail(walk.problem, "cannot read the folder " + folder.string() + " (" + error.message() + ")");
    std::sort(children.begin(), children.end());
    for (const fs::directory_entry& child : children) {
        const std::string name = prefix + child.path().filename().string();
        if (!child.is_directory(error)) {
            walk.entries.push_back({child.path(), name});
            continue;
        }
        walk.entries.push_back({child.path(), name + '/'});
        if (!enterFolder(walk, child.path(), name + '/')) return false;
    }
    return true;
}

// Every file and folder under the source, or none with the reason.
std::optional<std::vector<Entry>> entriesOf(const fs::path& source, const fs::path& assetRoot, std::string* problem) {
    std::error_code error;
    Walk walk{resolved(assetRoot, error), {}, {}, problem};
    if (!enterFolder(walk, source, "")) return std::nullopt;
    return std::move(walk.entries);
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

bool writeArchive(const std::vector<Entry>& entries, const fs::path& archivePath, const std::string& password,
                  std::string* problem) {
    eng::ZipWriter zip(archivePath.string());
    if (!zip.isOpen()) return fail(problem, "cannot write " + archivePath.string());
    for (const Entry& entry : entries) {
        const bool folder = entry.name.ends_with('/');
        const auto bytes = folder ? std::vector<uint8_t>() : readAll(entry.path);
        if (!bytes) return fail(problem, "cannot read " + entry.path.string());
        if (!zip.add(entry.name, *bytes, password)) return fail(problem, "cannot add " + entry.name);
    }
    if (!zip.close()) return fail(problem, "cannot finish " + archivePath.string());
    return true;
}

}  // namespace

bool makePack(const Request& request, std::string* problem) {
    const fs::path source(request.sourceFolder);
    std::error_code error;
    if (!fs::is_directory(source, error)) return fail(problem, "not a folder: " + request.sourceFolder);
    const auto entries = entriesOf(source, request.assetRoot, problem);
    if (!entries) return false;
    const std::string companion = request.companion.empty() ? randomCompanion() : request.companion;
    const std::string password = lumo_res::packPassword(companion);

    const fs::path archivePath = fs::path(request.assetRoot) / "pack.zip.tmp";
    fs::create_directories(archivePath.parent_path(), error);
    const bool written = writeArchive(*entries, archivePath, password, problem);
    const auto archive = written ? readAll(archivePath) : std::nullopt;
    fs::remove(archivePath, error);
    if (!written) return false;
    if (!archive) return fail(problem, "cannot read back " + archivePath.string());

    const auto position = markerPlace(*archive, request.markerPosition);
    if (!position) return fail(problem, "no place for the marker where the app finds it first");
    const std::vector<uint8_t> wrapped = lumo_res::wrapArchive(*archive, *position);
    const fs::path root(request.assetRoot);
    const eng::FileReplacement files[] = {
        {(root / config::kPackArchive).string(),
         std::string_view(reinterpret_cast<const char*>(wrapped.data()), wrapped.size())},
        {(root / config::kPackCompanion).string(), companion}};
    for (const auto& file : files) fs::create_directories(fs::path(file.path).parent_path(), error);
    return eng::replaceFilesTogether(files, problem);
}

}  // namespace respack
