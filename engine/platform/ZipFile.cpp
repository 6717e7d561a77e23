#include "engine/platform/ZipFile.h"

#include <zlib.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/ZipCrypto.h"

namespace eng {
namespace {

constexpr uLong kEncryptedFlag = 1;
constexpr uLong kDataDescriptorFlag = 8;

// Reads the open current entry to its end; false on a read error.
bool readOpenEntry(unzFile archive, std::vector<uint8_t>& out) {
    unsigned char chunk[8192];
    int n = 0;
    while ((n = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) out.insert(out.end(), chunk, chunk + n);
    return n == 0;
}

bool inflateRaw(const std::vector<uint8_t>& deflated, std::vector<uint8_t>& out) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(deflated.data());
    stream.avail_in = static_cast<uInt>(deflated.size());
    unsigned char chunk[8192];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

uint32_t crcOf(const std::vector<uint8_t>& bytes) {
    return static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

}  // namespace

ZipFile::ZipFile(const std::string& zipFullPath, const std::string& filter, const std::string& password)
    : _path(zipFullPath), _password(password) {
    _archive = unzOpen64(zipFullPath.c_str());
    if (!_archive) {
        log("ZipFile: cannot open %s", zipFullPath.c_str());
        return;
    }
    if (!listEntries(filter)) {
        log("ZipFile: cannot list the entries of %s", zipFullPath.c_str());
        unzClose(_archive);
        _archive = nullptr;
        _entries.clear();
    }
}

ZipFile::~ZipFile() {
    if (_archive) unzClose(_archive);
}

bool ZipFile::listEntries(const std::string& filter) {
    for (int status = unzGoToFirstFile(_archive); status != UNZ_END_OF_LIST_OF_FILE;
         status = unzGoToNextFile(_archive)) {
        if (status != UNZ_OK) return false;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(_archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        std::string name(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(_archive, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                                    nullptr, 0) != UNZ_OK)
            return false;
        if (!name.starts_with(filter)) continue;
        Entry entry{std::move(name), {}};
        if (unzGetFilePos64(_archive, &entry.position) != UNZ_OK) return false;
        _entries.push_back(std::move(entry));
    }
    return true;
}

std::string ZipFile::getFirstFilename() {
    _next = 0;
    return getNextFilename();
}

std::string ZipFile::getNextFilename() {
    if (_next >= _entries.size()) return {};
    return _entries[_next++].name;
}

const ZipFile::Entry* ZipFile::find(const std::string& name) const {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == _entries.end() ? nullptr : &*it;
}

bool ZipFile::fileExists(const std::string& name) const { return find(name) != nullptr; }

std::vector<uint8_t> ZipFile::getFileData(const std::string& name, bool* ok) {
    std::vector<uint8_t> data;
    const Entry* entry = isOpen() ? find(name) : nullptr;
    bool read = entry && unzGoToFilePos64(_archive, &entry->position) == UNZ_OK && readCurrent(data);
    if (!read) {
        log(entry ? "ZipFile: cannot read %s from %s" : "ZipFile: no entry %s in %s", name.c_str(), _path.c_str());
        data.clear();
    }
    if (ok) *ok = read;
    return data;
}

bool ZipFile::readCurrent(std::vector<uint8_t>& out) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(_archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.flag & kEncryptedFlag) return readEncrypted(info, out);
    if (unzOpenCurrentFile(_archive) != UNZ_OK) return false;
    bool read = readOpenEntry(_archive, out);
    // Closing checks the entry's CRC.
    return unzCloseCurrentFile(_archive) == UNZ_OK && read;
}

bool ZipFile::readEncrypted(const unz_file_info64& info, std::vector<uint8_t>& out) {
    if (_password.empty()) return false;
    int method = 0, level = 0;
    std::vector<uint8_t> raw;
    if (unzOpenCurrentFile2(_archive, &method, &level, 1) != UNZ_OK) return false;
    bool read = readOpenEntry(_archive, raw);
    if (unzCloseCurrentFile(_archive) != UNZ_OK || !read) return false;

    // With a data descriptor the header is checked against the time, else against the CRC.
    uint8_t check = static_cast<uint8_t>(info.flag & kDataDescriptorFlag ? info.dosDate >> 8 : info.crc >> 24);
    auto stored = decryptZipEntry(raw, _password, check);
    if (!stored) return false;
    if (method == 0)
        out = std::move(*stored);
    else if (method != Z_DEFLATED || !inflateRaw(*stored, out))
        return false;
    return out.size() == info.uncompressed_size && crcOf(out) == info.crc;
}

}  // namespace eng
