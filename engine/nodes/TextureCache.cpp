/*
 * Keeps one texture per resolved path and owns a reference to each. addImage resolves the path,
 * looks it up, and only for a new picture reads the header and checks the size; the remove methods
 * give the references back.
 */
#include "engine/nodes/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ImageInfo.h"

namespace eng {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty()) {
        log("TextureCache: no picture %s", path.c_str());
        return nullptr;
    }
    // Keyed by resolved path, so two spellings of one file share a texture. A cached texture is
    // returned without checking the size limit again.
    if (auto it = _textures.find(fullPath); it != _textures.end()) return it->second;
    auto header = readImageHeaderFromFile(fullPath);
    if (!header) return nullptr;
    // Refused before anything is decoded: its pixels alone could exhaust the memory.
    if (header->width > _largestSide || header->height > _largestSide) {
        log("TextureCache: %s is %d x %d pixels, larger than the largest texture (%d a side)", fullPath.c_str(),
            header->width, header->height, _largestSide);
        return nullptr;
    }
    // The reference that comes with new belongs to the cache and is the one release gives back on
    // removal.
    auto* texture = new Texture2D(fullPath, header->width, header->height);
    _textures.emplace(fullPath, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = _textures.find(FileUtils::getInstance().fullPathForFilename(path));
    // Only looks up and never loads; an unresolved path finds nothing, as addImage stores no empty
    // key.
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            // The entry goes before the release, so the map never holds a pointer to a freed
            // texture. A texture not in the cache is left alone.
            _textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeAllTextures() {
    // Moved out first, so the cache is already empty while the textures are being released.
    auto textures = std::move(_textures);
    _textures.clear();
    for (auto& [path, texture] : textures) texture->release();
}

}  // namespace eng
