#pragma once
// Writing a zip archive entry by entry (for tools and test fixtures). Each file entry is
// deflated, or stored when deflating does not make it smaller (pictures, sounds); with a
// password it gets the traditional zip encryption with a random header.
#include <cstdint>
#include <span>
#include <string>

namespace eng {

class ZipWriter {
public:
    // Creates the archive, replacing any file there.
    explicit ZipWriter(const std::string& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool isOpen() const { return _zip != nullptr; }
    // A name ending in "/" is a folder entry and takes no bytes.
    bool add(const std::string& name, std::span<const uint8_t> bytes, const std::string& password = "");
    bool add(const std::string& name, const std::string& bytes, const std::string& password = "");
    // Writes the central directory; false when anything failed along the way.
    bool close();

private:
    void* _zip = nullptr;
    bool _ok = true;
};

}  // namespace eng
