#pragma once
// A picture as the scene graph knows it: its pixel size, read from the file's header
// when it is added, and its pixels, decoded only when something asks for them.
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/ImageInfo.h"

namespace eng {

class Texture2D : public Ref {
public:
    // The largest texture a renderer is taken to hold, in pixels a side, where it does not
    // say (a device's GPU holds at least this); a larger picture is not loaded.
    static constexpr int kLargestSide = 16384;

    // A texture with a size and no picture behind it (a render target).
    static Texture2D* createBlank(int width, int height);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    // One point is one pixel.
    Size getContentSize() const { return Size(float(_width), float(_height)); }
    // The resolved file path; empty for a blank texture.
    const std::string& getPath() const { return _path; }

    bool isDecoded() const { return _image.has_value(); }
    // Decodes the file on first use; null for a blank texture or a file that cannot be decoded.
    const DecodedImage* getImage() const;
    // Rows count from the top, like frame rectangles; outside the picture it is transparent black.
    Color4B pixelAt(int x, int y) const;

private:
    friend class TextureCache;
    friend class Making;
    Texture2D(std::string path, int width, int height) : _path(std::move(path)), _width(width), _height(height) {}

    std::string _path;
    int _width = 0;
    int _height = 0;
    mutable std::optional<DecodedImage> _image;
    mutable bool _decodeFailed = false;
};

}  // namespace eng
