#pragma once
// Reading a zip archive (libzip): entry names in archive order and whole entries, or an
// entry streamed in chunks. Only entries whose name starts with the filter are seen. A
// password, when given, opens entries made with the zip format's traditional
// encryption; entries without encryption read the same with or without one. Every read
// ends with the entry's CRC check, so damaged data or a wrong password whose check
// byte happens to match is a failure, never garbage.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct zip;

namespace eng {

class ZipFile {
public:
    // Chunks of at most kChunkSize bytes; returning false stops the read as a failure.
    using ChunkSink = std::function<bool(const uint8_t* data, size_t size)>;
    static constexpr size_t kChunkSize = 8192;

    explicit ZipFile(const std::string& zipFullPath, const std::string& filter = "", const std::string& password = "");
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    bool isOpen() const { return _archive != nullptr; }

    // Empty when there are no (more) entries.
    std::string getFirstFilename();
    std::string getNextFilename();

    // The entries seen through the filter, by position in archive order.
    size_t entryCount() const { return _entries.size(); }
    const std::string& entryName(size_t index) const { return _entries[index].name; }
    // Runs once the entry is open, before its first chunk, so that nothing is made for an
    // entry that cannot be read; returning false stops the read as a failure.
    using EntryOpened = std::function<bool()>;
    // False when the entry cannot be opened or read, or its CRC does not match.
    bool readEntry(size_t index, const ChunkSink& sink, const EntryOpened& opened = {});

    bool fileExists(const std::string& name) const;
    // The entry's bytes; empty with *ok false when it is missing or cannot be read.
    std::vector<uint8_t> getFileData(const std::string& name, bool* ok = nullptr);

private:
    struct Entry {
        std::string name;
        uint64_t index = 0;
    };
    bool listEntries(const std::string& filter);
    const Entry* find(const std::string& name) const;

    zip* _archive = nullptr;
    std::string _path;
    std::string _password;
    std::vector<Entry> _entries;
    size_t _next = 0;
};

}  // namespace eng
