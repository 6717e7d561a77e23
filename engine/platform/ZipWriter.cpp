/*
 * Builds each entry in memory and hands it to minizip as finished bytes. An add takes the CRC of
 * the plain bytes, compresses, encrypts if asked, then writes, so minizip only lays out headers
 * and data. A failed add is remembered, and close reports it.
 */
#include "engine/platform/ZipWriter.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <array>
#include <random>
#include <vector>

#include "engine/platform/ZipCrypto.h"

namespace eng {
namespace {

std::vector<uint8_t> deflateRaw(std::span<const uint8_t> bytes) {
    z_stream stream{};
    // Negative window bits give a bare deflate stream without zlib's header and trailer, as zip
    // entries need.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Asked after the init because the bound depends on its settings; it leaves room for one
    // Z_FINISH call to complete.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// One byte short of the header, because add passes the check byte separately.
std::array<uint8_t, kZipCryptHeaderSize - 1> randomSalt() {
    static std::random_device device;
    std::array<uint8_t, kZipCryptHeaderSize - 1> salt{};
    for (auto& byte : salt) byte = static_cast<uint8_t>(device());
    return salt;
}

}  // namespace

ZipWriter::ZipWriter(const std::string& path) : _zip(zipOpen64(path.c_str(), APPEND_STATUS_CREATE)) {}

ZipWriter::~ZipWriter() { close(); }

// Entries go in raw (compressed and encrypted here): the system minizip's own
// encryption writes archives nobody can read.
bool ZipWriter::add(const std::string& name, std::span<const uint8_t> bytes, const std::string& password) {
    if (!_zip) return false;
    const uLong crc = crc32(0L, bytes.data(), static_cast<uInt>(bytes.size()));
    std::vector<uint8_t> stored = deflateRaw(bytes);
    int method = Z_DEFLATED;
    // Empty input deflates to two bytes, and 2 >= 0, so it is stored with method 0.
    if (stored.size() >= bytes.size()) {
        stored.assign(bytes.begin(), bytes.end());
        method = 0;
    }
    const bool encrypted = !password.empty() && !name.ends_with("/");
    // The check byte is the CRC's high byte: 0xA1B2C3D4 gives 0xA1.
    if (encrypted) stored = encryptZipEntry(stored, password, static_cast<uint8_t>(crc >> 24), randomSalt());
    zip_fileinfo info{};
    // The 1 after the level selects raw mode, so closing the entry must supply the plain size and
    // CRC. Flag bit 0 marks the entry as encrypted.
    const bool added = zipOpenNewFileInZip4_64(_zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                               Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                               nullptr, 0, 0, encrypted ? 1 : 0, 0) == ZIP_OK &&
                       zipWriteInFileInZip(_zip, stored.data(), static_cast<unsigned>(stored.size())) == ZIP_OK &&
                       zipCloseFileInZipRaw64(_zip, bytes.size(), crc) == ZIP_OK;
    _ok = _ok && added;
    return added;
}

bool ZipWriter::add(const std::string& name, const std::string& bytes, const std::string& password) {
    return add(name, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), password);
}

bool ZipWriter::close() {
    // Once closed, a further call, such as the destructor's, does nothing and returns false.
    if (!_zip) return false;
    const bool closed = zipClose(_zip, nullptr) == ZIP_OK;
    _zip = nullptr;
    return closed && _ok;
}

}  // namespace eng
