/*
 * Replaces a set of files in stages: write and sync all the temporary files, copy the old contents
 * aside, rename the new files into place, then clean up or undo. The first failure stops the
 * stages after it, and one final loop handles both outcomes. The count of files already renamed
 * tells that loop what to do with each file.
 */
#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Takes the error number by value, since building the message could change errno. The constant
// false lets callers return the failure in one expression.
bool fail(std::string* problem, const char* what, const std::string& path, int error) {
    if (problem) *problem = std::string(what) + " " + path + ": " + std::strerror(error);
    return false;
}

// A write may take only part of the bytes: if 4096 of 10000 go out, the next round starts at the
// remaining 5904. An interrupted call is retried, and a result of zero counts as failure so the
// loop cannot spin.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself survive a power cut.
void syncFolderOf(const std::string& path) {
    // "a/b.txt" gives "a/", "/b.txt" gives "/" and a bare "b.txt" gives ".". A folder that cannot
    // be opened is skipped, as the new file is already in place.
    auto slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string asidePath(const std::string& path) { return path + ".old"; }

// The new bytes beside the file's place, whole and synced.
bool writeBeside(const FileReplacement& file, std::string* problem) {
    const std::string temp = durableTempPath(file.path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(problem, "cannot write", temp, errno);
    bool ok = writeAll(fd, file.bytes) && ::fsync(fd) == 0;
    // Saved before close, which may set errno itself. A failed close counts only when the write
    // and sync went well, so the first error is the one reported.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    return ok || fail(problem, "cannot replace", file.path, error);
}

// A copy of the old file, to put it back by (a copy, not a second link: not every
// filesystem has links). Whether there was one to keep; none when it could not be kept.
std::optional<bool> keepAside(const std::string& path, std::string* problem) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return false;
    if (std::filesystem::copy_file(path, asidePath(path), std::filesystem::copy_options::overwrite_existing, error))
        return true;
    fail(problem, "cannot keep aside", path, error.value());
    return std::nullopt;
}

bool putInPlace(const std::string& path, std::string* problem) {
    return std::rename(durableTempPath(path).c_str(), path.c_str()) == 0 ||
           fail(problem, "cannot replace", path, errno);
}

// With no old file kept, undoing means removing the new one.
void putBack(const std::string& path, bool kept) {
    if (kept) {
        std::rename(asidePath(path).c_str(), path.c_str());
    } else {
        ::unlink(path.c_str());
    }
}

}  // namespace

std::string durableTempPath(const std::string& path) { return path + ".tmp"; }

bool replaceFilesTogether(std::span<const FileReplacement> files, std::string* problem) {
    bool ok = true;
    for (std::size_t i = 0; ok && i < files.size(); ++i) ok = writeBeside(files[i], problem);
    std::vector<bool> kept(files.size(), false);
    // The last file needs no copy: if its rename fails, its old content is still there, and no
    // rename follows it. A single file is therefore never copied. Writing i + 1 < size also keeps
    // an empty set from wrapping below zero.
    for (std::size_t i = 0; ok && i + 1 < files.size(); ++i) {
        const std::optional<bool> aside = keepAside(files[i].path, problem);
        ok = aside.has_value();
        kept[i] = aside.value_or(false);
    }
    std::size_t placed = 0;
    while (ok && placed < files.size()) {
        ok = putInPlace(files[placed].path, problem);
        if (ok) ++placed;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i].path;
        // With three files and a failed second rename, placed is 1: the first is put back from its
        // copy, the second loses its unused copy, and the second and third lose their temporary
        // files.
        if (!ok && i < placed) {
            putBack(path, kept[i]);
        } else if (kept[i]) {
            ::unlink(asidePath(path).c_str());
        }
        if (i >= placed) ::unlink(durableTempPath(path).c_str());
        if (ok) syncFolderOf(path);
    }
    return ok;
}

bool replaceFileDurably(const std::string& path, std::string_view bytes) {
    // Only views the caller's bytes, which must stay alive until the call returns.
    const FileReplacement file{path, bytes};
    std::string problem;
    if (replaceFilesTogether({&file, 1}, &problem)) return true;
    log("%s", problem.c_str());
    return false;
}

}  // namespace eng
