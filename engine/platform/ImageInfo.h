#pragma once
// Pictures: the pixel size of a PNG or JPEG read from its header alone (cheap, for
// layout), and a full decode to RGBA for when something is drawn.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace eng {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

// The decoder's own pixels, kept as it made them: a copy would need their size again.
struct DecodedPixels {
    void operator()(uint8_t* pixels) const;
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    // width * height * 4 bytes, rows top to bottom.
    std::span<const uint8_t> rgba;
    std::unique_ptr<uint8_t, DecodedPixels> pixels;
};

// Empty when the bytes are not a PNG or JPEG with a readable, non-zero size.
std::optional<ImageHeader> readImageHeader(std::span<const uint8_t> bytes);
// Reads only as far as the size (a relative path resolves like FileUtils'); empty (and logged) when the file is missing
// or not a picture.
std::optional<ImageHeader> readImageHeaderFromFile(const std::string& fullPath);

// Empty (and logged) when the data cannot be decoded, memory for the pixels included.
std::optional<DecodedImage> decodeImage(std::span<const uint8_t> bytes);
std::optional<DecodedImage> decodeImageFile(const std::string& fullPath);

}  // namespace eng
