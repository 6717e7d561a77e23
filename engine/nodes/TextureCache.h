#pragma once
// Textures by file path: one texture per resolved path, held until it is removed.
#include <map>
#include <string>

#include "engine/nodes/Texture2D.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& getInstance();

    // The cached texture of this picture, or a new one sized from its header; null (and one
    // log line) when the file is missing, not a PNG or JPEG, or larger a side than the
    // largest texture. A relative path resolves against the search path.
    Texture2D* addImage(const std::string& path);
    // The largest texture the renderer holds, from its own information; 0 or less: the
    // engine's assumption, Texture2D::kLargestSide.
    void setLargestSide(int pixels) { _largestSide = pixels > 0 ? pixels : Texture2D::kLargestSide; }
    int largestSide() const { return _largestSide; }
    Texture2D* getTextureForKey(const std::string& path) const;
    // Holders of the texture keep it; only the cache lets go.
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t count() const { return _textures.size(); }

    ~TextureCache();

private:
    TextureCache() = default;

    std::map<std::string, Texture2D*> _textures;
    int _largestSide = Texture2D::kLargestSide;
};

}  // namespace eng
