#pragma once
// Reading a zip archive (minizip): entry names in archive order and whole entries.
// Only entries whose name starts with the filter are seen. A password, when given,
// opens entries made with the zip format's traditional encryption; entries without
// encryption read the same with or without one.
#include <cstdint>
#include <string>
#include <vector>

#include <minizip/unzip.h>

namespace eng {

class ZipFile {
public:
    explicit ZipFile(const std::string& zipFullPath, const std::string& filter = "",
                     const std::string& password = "");
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    bool isOpen() const { return _archive != nullptr; }

    // Empty when there are no (more) entries.
    std::string getFirstFilename();
    std::string getNextFilename();

    bool fileExists(const std::string& name) const;
    // The entry's bytes; empty with *ok false when it is missing or cannot be read.
    std::vector<uint8_t> getFileData(const std::string& name, bool* ok = nullptr);

private:
    struct Entry {
        std::string name;
        unz64_file_pos position{};
    };
    bool listEntries(const std::string& filter);
    const Entry* find(const std::string& name) const;
    bool readCurrent(std::vector<uint8_t>& out);
    bool readEncrypted(const unz_file_info64& info, std::vector<uint8_t>& out);

    unzFile _archive = nullptr;
    std::string _path;
    std::string _password;
    std::vector<Entry> _entries;
    size_t _next = 0;
};

}  // namespace eng
