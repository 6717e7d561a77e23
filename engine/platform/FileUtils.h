#pragma once
// File access for the app: the asset root (search path), the writable folder, and
// whole-file reads and writes. Every failure is logged and returned as false or empty.
//
// Paths: an absolute path is used as it is; a relative one resolves against the
// search path (or the working folder while no search path is set). This holds for
// every operation, reads and writes alike.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& getInstance();

    // The asset root, made absolute and stored ending with "/"; empty means none.
    void setSearchPath(std::string root);
    std::string getSearchPath() const;

    // Always ends with "/". Until set, a "tiko" folder under the user's data folder
    // (or /tmp). The folder is created when it is asked for and missing.
    void setWritablePath(std::string path);
    std::string getWritablePath() const;

    // An absolute name comes back unchanged; a relative one as search path + name when
    // that file or folder exists, otherwise empty.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;

    // Whole file, zero bytes kept; empty when the file cannot be read.
    std::vector<uint8_t> getDataFromFile(const std::string& path) const;
    std::string getStringFromFile(const std::string& path) const;

    // Bytes written unchanged; the folder must exist.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;

    // Creates missing parents too; true when the folder exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Removes a file (not a folder); false when there was none.
    bool removeFile(const std::string& path) const;

    // A path the C library's fopen accepts; on the desktop that is the path itself.
    std::string getSuitableFOpen(const std::string& path) const;

private:
    FileUtils() = default;
    std::string resolve(const std::string& path) const;
    bool writeBytes(const char* data, size_t size, const std::string& fullPath) const;

    // The resource-pack worker uses the file utilities from its own thread.
    mutable std::mutex _mutex;
    std::string _searchPath;
    std::string _writablePath;
};

}  // namespace eng
