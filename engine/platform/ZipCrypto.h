#pragma once
// Writing the zip format's traditional password encryption. Reading it is libzip's; but
// the libzip of this platform writes only AES and Debian's minizip writes it wrongly
// (its key tables are the wrong width), so the tools that pack encrypted archives
// encrypt here and hand the entries to the writer raw.
//
// An encrypted entry's stored data is a 12-byte header, then the (usually deflated)
// bytes. The header's last byte is the check byte: the CRC's top byte.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng {

class ZipCipher {
public:
    explicit ZipCipher(const std::string& password);
    uint8_t encrypt(uint8_t plain);

private:
    uint8_t keyStream() const;
    void update(uint8_t plain);

    uint32_t _k0 = 0x12345678u;
    uint32_t _k1 = 0x23456789u;
    uint32_t _k2 = 0x34567890u;
};

constexpr size_t kZipCryptHeaderSize = 12;

// `salt` fills the header before the check byte; it should be random for each entry.
std::vector<uint8_t> encryptZipEntry(std::span<const uint8_t> stored, const std::string& password, uint8_t checkByte,
                                     const std::array<uint8_t, kZipCryptHeaderSize - 1>& salt);

}  // namespace eng
