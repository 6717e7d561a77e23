/*
 * Encrypts bytes with a stream cipher whose three keys start from the password and change with
 * each byte. Header and data pass through one cipher object, so their order is part of the result.
 */
#include "engine/platform/ZipCrypto.h"

#include <zlib.h>

namespace eng {
namespace {

uint32_t crcStep(uint32_t crc, uint8_t byte) {
    static const z_crc_t* table = get_crc_table();
    return static_cast<uint32_t>(table[(crc ^ byte) & 0xFF]) ^ (crc >> 8);
}

}  // namespace

ZipCipher::ZipCipher(const std::string& password) {
    for (char c : password) update(static_cast<uint8_t>(c));
}

uint8_t ZipCipher::keyStream() const {
    uint32_t temp = (_k2 | 2) & 0xFFFF;
    // The product fits 32 bits even at its largest, 0xFFFF * 0xFFFE = 0xFFFD0002.
    return static_cast<uint8_t>((temp * (temp ^ 1)) >> 8);
}

void ZipCipher::update(uint8_t plain) {
    _k0 = crcStep(_k0, plain);
    _k1 = (_k1 + (_k0 & 0xFF)) * 134775813u + 1;
    _k2 = crcStep(_k2, static_cast<uint8_t>(_k1 >> 24));
}

uint8_t ZipCipher::encrypt(uint8_t plain) {
    uint8_t cipher = plain ^ keyStream();
    // The keys advance on the plain byte, and only after its key stream byte was used; a decryptor
    // can then follow in step.
    update(plain);
    return cipher;
}

std::vector<uint8_t> encryptZipEntry(std::span<const uint8_t> stored, const std::string& password, uint8_t checkByte,
                                     const std::array<uint8_t, kZipCryptHeaderSize - 1>& salt) {
    ZipCipher cipher(password);
    std::vector<uint8_t> raw;
    raw.reserve(kZipCryptHeaderSize + stored.size());
    for (uint8_t byte : salt) raw.push_back(cipher.encrypt(byte));
    raw.push_back(cipher.encrypt(checkByte));
    for (uint8_t byte : stored) raw.push_back(cipher.encrypt(byte));
    return raw;
}

}  // namespace eng
