/*
 * Reads a picture's size by walking its header, or decodes the whole picture to RGBA through
 * stb_image. Both header entry points wrap their source in a stream and hand it to readHeader(),
 * which picks the PNG or JPEG reader by the leading bytes. Each reader continues from where the
 * signature check left the stream, so the order of reads matters. A failure at any step comes back
 * as an empty optional.
 */
#include "engine/platform/ImageInfo.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <istream>
#include <sstream>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool readBytes(std::istream& in, uint8_t* out, size_t count) {
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    // A short read counts as failure, so truncated input never leaves callers using half-filled
    // buffers.
    return static_cast<size_t>(in.gcount()) == count;
}

uint32_t bigEndian(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    // The bytes 0x04 0x00 give 4 << 8 | 0 = 1024; four bytes are the most the result can hold.
    for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

std::optional<ImageHeader> sized(ImageFormat format, uint32_t width, uint32_t height) {
    // The upper limit keeps the casts to int from changing the value.
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
    return ImageHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

// After the signature: the first chunk must be IHDR, width and height big-endian.
std::optional<ImageHeader> readPngSize(std::istream& in) {
    // Four bytes of chunk length, four of type, then width and height at offsets 8 and 12.
    uint8_t chunk[16];
    if (!readBytes(in, chunk, sizeof chunk) || std::string_view(reinterpret_cast<char*>(chunk + 4), 4) != "IHDR")
        return std::nullopt;
    return sized(ImageFormat::Png, bigEndian(chunk + 8, 4), bigEndian(chunk + 12, 4));
}

bool isStartOfFrame(uint8_t marker) {
    // C4, C8 and CC lie inside the range but are not frames: Huffman tables, a reserved marker and
    // arithmetic coding conditions.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// After SOI: walk the segments up to the first start-of-frame, which holds the size.
std::optional<ImageHeader> readJpegSize(std::istream& in) {
    for (;;) {
        uint8_t marker = 0;
        if (!readBytes(in, &marker, 1) || marker != 0xFF) return std::nullopt;
        // Any number of 0xFF fill bytes may precede the marker code; the loop stops at the first
        // other byte.
        while (marker == 0xFF)
            if (!readBytes(in, &marker, 1)) return std::nullopt;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // image data before any frame
        uint8_t length[2];
        // The length includes its own two bytes, so a value below 2 is malformed and would wrap
        // around in the subtraction for the skip below.
        if (!readBytes(in, length, 2) || bigEndian(length, 2) < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            uint8_t frame[5];  // precision, height, width
            if (!readBytes(in, frame, sizeof frame)) return std::nullopt;
            // Height is stored before width, hence offset 3 for the width and 1 for the height.
            return sized(ImageFormat::Jpeg, bigEndian(frame + 3, 2), bigEndian(frame + 1, 2));
        }
        // Two bytes of the segment are already read: a length of 16 skips 14 more, landing on the
        // next marker.
        if (!in.seekg(bigEndian(length, 2) - 2, std::ios::cur)) return std::nullopt;
    }
}

std::optional<ImageHeader> readHeader(std::istream& in) {
    uint8_t start[8];
    // Two bytes are enough to tell a JPEG, and its reader must start right after them; the other
    // six are read only for the PNG check.
    if (!readBytes(in, start, 2)) return std::nullopt;
    if (start[0] == 0xFF && start[1] == 0xD8) return readJpegSize(in);
    if (!readBytes(in, start + 2, 6) || !std::equal(start, start + 8, kPngSignature)) return std::nullopt;
    return readPngSize(in);
}

}  // namespace

// stb_image allocated the block, so its own free function must release it.
void DecodedPixels::operator()(uint8_t* pixels) const { stbi_image_free(pixels); }

std::optional<ImageHeader> readImageHeader(std::span<const uint8_t> bytes) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return readHeader(in);
}

std::optional<ImageHeader> readImageHeaderFromFile(const std::string& fullPath) {
    std::string path = FileUtils::getInstance().fullPathForFilename(fullPath);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        log("ImageInfo: cannot open %s", fullPath.c_str());
        return std::nullopt;
    }
    auto header = readHeader(in);
    if (!header) log("ImageInfo: %s is not a PNG or JPEG of readable size", fullPath.c_str());
    return header;
}

std::optional<DecodedImage> decodeImage(std::span<const uint8_t> bytes) {
    // stb_image takes the length as an int, so larger data is refused before the cast.
    if (bytes.empty() || bytes.size() > INT_MAX) {
        log("ImageInfo: no picture data to decode");
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and is not used.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels,
                                            4);
    if (!pixels) {
        log("ImageInfo: cannot decode picture: %s", stbi_failure_reason());
        return std::nullopt;
    }
    // The span views the block that the unique_ptr owns, so it is valid only while that pointer
    // keeps it. Widening to size_t before multiplying avoids int overflow on large pictures.
    return DecodedImage{
        width, height, {pixels, size_t(width) * size_t(height) * 4}, std::unique_ptr<uint8_t, DecodedPixels>(pixels)};
}

std::optional<DecodedImage> decodeImageFile(const std::string& fullPath) {
    std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(fullPath);
    if (bytes.empty()) return std::nullopt;
    auto image = decodeImage(bytes);
    // decodeImage() logs the reason without knowing the file, so this line adds the name.
    if (!image) log("ImageInfo: cannot decode %s", fullPath.c_str());
    return image;
}

}  // namespace eng
