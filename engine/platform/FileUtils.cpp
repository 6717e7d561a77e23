/*
 * Resolves paths against a stored search path and does whole-file reads, writes and folder work on
 * the result. The two stored folders are shared between threads, so the mutex guards them, but it
 * is held only to copy or swap a string and never during disk access. Reads go through one logging
 * helper and writes through another, so failures there are reported in one place.
 */
#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/WholeFile.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// Empty stays empty: adding a slash would turn "no folder" into the filesystem root.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// Fixed when set, so a later change of working folder does not move it. From "/app",
// "assets/../data" becomes "/app/data/"; the clean-up works on the text alone and follows no
// links. If no absolute form can be had, the path is kept as given.
std::string absoluteFolder(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return withTrailingSlash(ec ? path : absolute.lexically_normal().string());
}

std::string defaultWritablePath() {
    // A variable that is set but empty counts as unset; used as it is, it would put the folder at
    // the filesystem root.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/tiko/";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tiko/";
    return "/tmp/tiko/";
}

std::optional<std::string> readLogged(const std::string& path) {
    std::string error;
    auto bytes = readWholeFile(path, &error);
    if (!bytes) log("FileUtils: cannot read %s (%s)", path.c_str(), error.c_str());
    return bytes;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPath(std::string root) {
    std::string stored = root.empty() ? std::string() : absoluteFolder(root);
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPath = std::move(stored);
}

std::string FileUtils::getSearchPath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPath;
}

void FileUtils::setWritablePath(std::string path) {
    std::string stored = path.empty() ? std::string() : absoluteFolder(path);
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = std::move(stored);
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        path = _writablePath.empty() ? defaultWritablePath() : _writablePath;
    }
    // Called after the lock is released: for a relative path, resolve asks getSearchPath, which
    // takes the same non-recursive mutex. The path is returned even if the folder could not be
    // made.
    createDirectory(path);
    return path;
}

std::string FileUtils::resolve(const std::string& path) const {
    if (path.empty() || path.front() == '/') return path;
    // Plain joining works because the stored root ends with a slash: "/app/assets/" and
    // "img/a.png" give "/app/assets/img/a.png". With no root set, the path stays relative to the
    // working folder.
    return getSearchPath() + path;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return name;
    std::string candidate = resolve(name);
    std::error_code ec;
    if (!fs::exists(candidate, ec)) return {};
    if (candidate.front() == '/') return candidate;
    // Reached only when the search path gave no absolute root, so the working folder completes the
    // name.
    fs::path absolute = fs::absolute(candidate, ec);
    return ec ? candidate : absolute.string();
}

bool FileUtils::isFileExist(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(resolve(path), ec);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_directory(resolve(path), ec);
}

// An empty file and an unreadable one both give an empty result; only the log tells them apart.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& path) const {
    if (path.empty()) return {};
    auto bytes = readLogged(resolve(path));
    return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>();
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    if (path.empty()) return {};
    return readLogged(resolve(path)).value_or(std::string());
}

bool FileUtils::writeBytes(const char* data, size_t size, const std::string& fullPath) const {
    if (fullPath.empty()) return false;
    std::string path = resolve(fullPath);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        log("FileUtils: cannot write %s", path.c_str());
        return false;
    }
    out.write(data, static_cast<std::streamsize>(size));
    // Closed before the check because the stream buffers: a full disk may show only when the last
    // bytes are flushed.
    out.close();
    if (!out) {
        log("FileUtils: write error in %s", path.c_str());
        return false;
    }
    return true;
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::string target = resolve(path);
    std::error_code ec;
    if (fs::is_directory(target, ec)) return true;
    std::error_code createError;
    fs::create_directories(target, createError);
    // Success is judged by the folder being there, not by what the creating call reports, so
    // another thread making it first is no failure. The separate error code keeps the creation
    // error for the log.
    if (fs::is_directory(target, ec)) return true;
    log("FileUtils: cannot create folder %s (%s)", target.c_str(), createError.message().c_str());
    return false;
}

bool FileUtils::removeFile(const std::string& path) const {
    if (path.empty()) return false;
    std::string target = resolve(path);
    std::error_code ec;
    // The folder test comes first because fs::remove would also delete an empty folder.
    if (fs::is_directory(target, ec) || !fs::remove(target, ec)) {
        log("FileUtils: cannot remove %s", target.c_str());
        return false;
    }
    return true;
}

// Does not apply the search path, so fopen takes a relative path from the working folder.
std::string FileUtils::getSuitableFOpen(const std::string& path) const { return path; }

}  // namespace eng
