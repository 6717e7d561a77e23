/*
 * Maps engine textures to SDL textures of one renderer, making each on its first request. Decoded
 * pictures and render targets live in separate maps: a picture stays until only its map holds it,
 * a target until it is forgotten or the store ends. Lookups try the targets first, so a sprite
 * showing a render texture gets what was drawn into it. SDL textures belong to their renderer, so
 * the store has to be destroyed before the renderer is.
 */
#include "engine/backends/sdl/TextureStore.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/nodes/TextureCache.h"

namespace eng {

TextureStore::TextureStore(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    // The smaller limit serves for both sides, so 16384 by 8192 gives 8192. If the query fails or
    // reports no size, the cache's limit is left as it was.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        TextureCache::getInstance().setLargestSide(std::min(info.max_texture_width, info.max_texture_height));
}

TextureStore::~TextureStore() {
    TextureCache::getInstance().setLargestSide(0);
    for (auto& [key, held] : _pictures)
        if (held.texture) SDL_DestroyTexture(held.texture);
    for (auto& [key, texture] : _targets) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureStore::texture(Texture2D* picture) {
    if (!picture) return nullptr;
    if (auto target = _targets.find(picture); target != _targets.end()) return target->second;
    auto it = _pictures.find(picture);
    if (it != _pictures.end()) return it->second.texture;
    Held held{RefPtr<Texture2D>(picture), nullptr};
    if (const DecodedImage* image = picture->getImage()) {
        held.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width,
                                         image->height);
        if (held.texture) {
            SDL_UpdateTexture(held.texture, nullptr, image->rgba.data(), image->width * 4);
            SDL_SetTextureBlendMode(held.texture, SDL_BLENDMODE_BLEND);
            bool opaque = true;
            // Looks at every fourth byte, the alpha of each RGBA pixel, and stops at the first one
            // below 255.
            for (size_t i = 3; opaque && i < image->rgba.size(); i += 4) opaque = image->rgba[i] == 255;
            if (opaque) _opaque.insert(held.texture);
        } else {
            log("SdlRenderer: no texture for %s: %s", picture->getPath().c_str(), SDL_GetError());
        }
    }
    // A null texture is stored too, so a picture that failed is neither tried nor logged again
    // while its entry lasts.
    return _pictures.emplace(picture, std::move(held)).first->second.texture;
}

SDL_Texture* TextureStore::target(const RenderTexture& renderTexture) {
    const Texture2D* picture = renderTexture.getSprite()->getTexture();
    auto it = _targets.find(picture);
    if (it != _targets.end()) return it->second;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             picture->getPixelsWide(), picture->getPixelsHigh());
    if (!texture) {
        log("SdlRenderer: no render target of %d x %d: %s", picture->getPixelsWide(), picture->getPixelsHigh(),
            SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Clearing works on the current target, so the one in use is put back afterwards; otherwise a
    // target first requested in the middle of drawing would swallow what is drawn next.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, texture);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetRenderTarget(_renderer, previous);
    _targets.emplace(picture, texture);
    return texture;
}

void TextureStore::forget(const RenderTexture& renderTexture) {
    auto it = _targets.find(renderTexture.getSprite()->getTexture());
    if (it == _targets.end()) return;
    SDL_DestroyTexture(it->second);
    _targets.erase(it);
}

void TextureStore::dropUnused() {
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        // The map's own RefPtr accounts for one reference, so a higher count means somebody else
        // still has the picture.
        if (it->second.picture->getReferenceCount() > 1) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            // SDL may give a later texture the same address, which would then pass for opaque if
            // it stayed in the set.
            _opaque.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
        }
        it = _pictures.erase(it);
    }
}

}  // namespace eng
