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
    // log line) when the file is missing or not a PNG or JPEG. A relative path resolves
    // against the search path.
    Texture2D* addImage(const std::string& path);
    Texture2D* getTextureForKey(const std::string& path) const;
    // Holders of the texture keep it; only the cache lets go.
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t count() const { return _textures.size(); }

    ~TextureCache();

private:
    TextureCache() = default;

    std::map<std::string, Texture2D*> _textures;
};

}  // namespace eng
