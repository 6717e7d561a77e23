// Unpacking the resource pack into the writable folder on a worker thread.
#include <algorithm>
#include <cstdio>
#include <thread>

#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ZipFile.h"
#include "services/LumoRes.h"
#include "services/LumoResPackFormat.h"
#include "services/LumoUserData.h"

std::atomic<bool> LumoRes::unzDone{false};
std::atomic<int> LumoRes::unzTotal{0};
std::atomic<int> LumoRes::unzProcessed{0};
std::function<void(int entry)> LumoRes::unzEntryStarted;

namespace {

// One byte is kept for the terminator: a name of 511 bytes passes the check in refusal, one of 512
// does not.
constexpr std::size_t kNameBufferSize = 512;

// One unpacking at a time: a second one would write the same files.
std::atomic<bool> busy{false};

// Test and set are one atomic step, so two threads cannot both find the flag clear. Whoever gets
// true has to set busy back to false when the work ends.
bool claim() {
    bool expected = false;
    return busy.compare_exchange_strong(expected, true);
}

eng::FileUtils& files() { return eng::FileUtils::getInstance(); }

// Why an entry may not be written, or null when it stays inside the target folder.
const char* refusal(const std::string& name) {
    if (name.empty()) return "empty name";
    if (name.size() >= kNameBufferSize) return "name too long";
    if (name.find('\\') != std::string::npos) return "back slash in the name";
    if (name.front() == '/') return "absolute path";
    if (name.size() >= 2 && name[1] == ':') return "drive letter";
    // Compares whole steps between slashes: "a/../b" is refused at its second step, while "a..b/c"
    // passes. After a trailing slash the last step is empty and matches nothing.
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return "\"..\" step";
        start = end + 1;
    }
    return nullptr;
}

// Checked before anything is written, so a hostile pack leaves no file behind.
bool allEntriesStayInside(const eng::ZipFile& zip) {
    for (std::size_t i = 0; i < zip.entryCount(); ++i) {
        if (const char* reason = refusal(zip.entryName(i))) {
            eng::log("LumoRes::unzipFile: refused entry %s (%s)", zip.entryName(i).c_str(), reason);
            return false;
        }
    }
    return true;
}

bool extractEntry(eng::ZipFile& zip, std::size_t index, const std::string& target) {
    const std::string& name = zip.entryName(index);
    const std::string out = target + name;
    // An entry ending in "/" is a folder and has no data. Calling back() relies on refusal having
    // turned away empty names, so allEntriesStayInside must run first.
    if (name.back() == '/') return files().createDirectory(out.substr(0, out.size() - 1));
    // The parent folder is made on demand, since a zip may hold a file without an earlier entry
    // for its folder.
    const std::string folder = LumoRes::basename(out);
    if (!files().isDirectoryExist(folder) && !files().createDirectory(folder)) return false;
    // The output file is made only once the entry is open (a wrong password makes nothing),
    // and removed when the entry fails later: a file left behind would count as present.
    std::FILE* file = nullptr;
    const bool read = zip.readEntry(
        index, [&file](const uint8_t* data, std::size_t size) { return std::fwrite(data, 1, size, file) == size; },
        [&] { return (file = std::fopen(files().getSuitableFOpen(out).c_str(), "wb")) != nullptr; });
    // Without a file there is nothing to close or remove: either the entry or the output file
    // could not be opened.
    if (!file) return false;
    // fclose stands first so that the file is closed even when reading failed. Its result counts
    // too, because buffered bytes may be written only then, and a full disk can show up this late.
    if (std::fclose(file) == 0 && read) return true;
    files().removeFile(out);
    return false;
}

// The caller must hold the claim; busy is not touched here. The work stops at the first entry that
// fails, and files extracted before it stay. unzDone turns true only after the last step has
// succeeded.
bool extract(const std::string& archivePath, bool removeAfter, const std::string& password) {
    LumoRes::unzDone = false;
    const std::size_t slash = archivePath.find_last_of("/\\");
    if (slash == std::string::npos) return false;
    const std::string target = archivePath.substr(0, slash + 1);
    {
        // The inner block ends the ZipFile's life before the archive is removed, as some platforms
        // refuse to delete an open file.
        eng::ZipFile zip(files().getSuitableFOpen(archivePath), "", password);
        if (!zip.isOpen()) return false;
        LumoRes::unzTotal = static_cast<int>(zip.entryCount());
        if (!allEntriesStayInside(zip)) return false;
        for (std::size_t i = 0; i < zip.entryCount(); ++i) {
            // Counted before the entry is extracted, so the number names the entry in work,
            // starting at 1.
            LumoRes::unzProcessed = static_cast<int>(i + 1);
            if (LumoRes::unzEntryStarted) LumoRes::unzEntryStarted(static_cast<int>(i + 1));
            if (!extractEntry(zip, i, target)) return false;
        }
    }
    if (removeAfter) files().removeFile(archivePath);
    LumoRes::unzDone = true;
    return true;
}

std::string bytesAsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

// Extracts on the calling thread and returns only when finished, unlike unzipResources.
bool LumoRes::unzipFile(const std::string& archivePath, bool removeAfter, const std::string& password) {
    if (!claim()) {
        eng::log("LumoRes::unzipFile: an unpacking is already running, %s not started", archivePath.c_str());
        return false;
    }
    const bool done = extract(archivePath, removeAfter, password);
    busy = false;
    return done;
}

void LumoRes::unzipResources() {
    if (!claim()) {
        eng::log("LumoRes::unzipResources: an unpacking is already running");
        return;
    }
    // Gives the claim back on every early return, such as a missing marker or a failed write. Once
    // keep is set, clearing busy is the worker's task.
    struct Release {
        bool keep = false;
        ~Release() {
            if (!keep) busy = false;
        }
    } release;

    // The root is set before anything is unpacked, so asset paths point there while files are
    // still arriving.
    respath = LumoUserData::LoadStringData("resourcespath", "");
    if (respath.size() < kShortestRoot) {
        respath = files().getWritablePath() + "Resources/";
        LumoUserData::SaveStringData("resourcespath", respath);
    }
    const std::string companion = bytesAsText(files().getDataFromFile(std::string(config::kPackCompanion)));
    std::vector<uint8_t> pack = files().getDataFromFile(std::string(config::kPackArchive));
    const auto cut = lumo_res::findMarkerCut(pack);
    if (!cut) {
        eng::log("LumoRes::unzipResources: no marker before the end of %s, nothing unpacked",
                 std::string(config::kPackArchive).c_str());
        return;
    }
    // Cuts the marker out and closes the gap: with a marker of 8 bytes at position 20, bytes 20 to
    // 27 go and byte 28 follows byte 19. The limit keeps the end of the cut inside a pack shorter
    // than the marker.
    pack.erase(pack.begin() + static_cast<std::ptrdiff_t>(*cut),
               pack.begin() + static_cast<std::ptrdiff_t>(std::min(pack.size(), *cut + config::kPackMarker.size())));
    // extract takes its target from this path, so entries land in the writable folder itself. Only
    // names that begin with "Resources/" end up under the default root.
    const std::string archive = files().getWritablePath() + std::string(config::kPackRestoredName);
    if (!files().writeDataToFile(pack, archive)) return;

    // Set before the thread starts: the worker may finish first, and clearing busy here as well
    // could then release a claim someone else has just made.
    release.keep = true;
    // The worker owns copies of the path and the password, because this function returns while it
    // is still running.
    std::thread([archive, password = lumo_res::packPassword(companion)] {
        extract(archive, true, password);
        busy = false;
    }).detach();
}

std::string LumoRes::getUnzipProgress() {
    const int total = unzTotal;
    const int processed = unzProcessed;
    // With 3 entries the text turns to "(done)" while the third is still being written;
    // isUnzipping and getUnzIsDone tell the real end. Before any total is known it reads "(0/0)".
    if (total > 0 && total == processed) return "(done)";
    return "(" + std::to_string(processed) + "/" + std::to_string(total) + ")";
}

bool LumoRes::getUnzIsDone() { return unzDone; }
bool LumoRes::isUnzipping() { return busy; }

// The slash itself is dropped: "/data/a/b.png" gives "/data/a", and "/b.png" gives an empty text.
std::string LumoRes::basename(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(0, slash);
}
