/*
 * Gives access to a texture's pixels, decoding the file on first request and keeping the result.
 */
#include "engine/nodes/Texture2D.h"

namespace eng {

Texture2D* Texture2D::createBlank(int width, int height) {
    return make<Texture2D>("", width > 0 ? width : 0, height > 0 ? height : 0);
}

const DecodedImage* Texture2D::getImage() const {
    if (_image) return &*_image;
    if (_path.empty() || _decodeFailed) return nullptr;
    _image = decodeImageFile(_path);
    // A failure is remembered, so a bad file is not decoded again on every call.
    _decodeFailed = !_image;
    return _image ? &*_image : nullptr;
}

Color4B Texture2D::pixelAt(int x, int y) const {
    const DecodedImage* image = getImage();
    if (!image || x < 0 || y < 0 || x >= image->width || y >= image->height) return {0, 0, 0, 0};
    // Four bytes per pixel, row by row: in a picture 10 wide, (3, 2) starts at byte 92.
    const uint8_t* p = &image->rgba[(size_t(y) * size_t(image->width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace eng
