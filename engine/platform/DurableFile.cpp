/*
 * Writes the new content to a temporary file beside the target, syncs it, renames it over the
 * target and then syncs the folder. Any failure before or at the rename removes the temporary file
 * and leaves the target as it was.
 */
#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace eng {
namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself survive a power cut.
void syncFolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    // Keeping the slash makes "/a.txt" give "/" and not an empty name; "save/a.txt" gives "save/".
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string durableTempPath(const std::string& path) { return path + ".tmp"; }

bool replaceFileDurably(const std::string& path, std::string_view bytes) {
    const std::string temp = durableTempPath(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("cannot write %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete content.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    log("cannot replace %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
}

}  // namespace eng
