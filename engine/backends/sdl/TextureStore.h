#pragma once
// The renderer's copies of pictures: one SDL texture per engine texture, made from its
// decoded pixels on first draw, and one drawable target per render texture. A picture
// nobody but this store holds any more is let go after the frame. While it lives, the texture
// cache refuses pictures larger than the renderer's largest texture.
#include <SDL2/SDL.h>

#include <map>
#include <set>

#include "engine/base/Ref.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Null when there is nothing to show: a picture that cannot be decoded, a blank texture
    // of no render texture.
    SDL_Texture* texture(Texture2D* picture);
    // The render texture's picture as a drawing target, made transparent on first use.
    SDL_Texture* target(const RenderTexture& renderTexture);
    void forget(const RenderTexture& renderTexture);
    // Every pixel of the picture is opaque: drawn untinted and opaque, it needs no blending.
    bool isOpaque(SDL_Texture* texture) const { return _opaque.count(texture) > 0; }
    void dropUnused();

private:
    struct Held {
        RefPtr<Texture2D> picture;  // held, so its address is never reused while mapped
        SDL_Texture* texture = nullptr;
    };

    SDL_Renderer* _renderer;
    std::map<const Texture2D*, Held> _pictures;
    std::map<const Texture2D*, SDL_Texture*> _targets;  // by the render texture's blank picture
    std::set<SDL_Texture*> _opaque;
};

}  // namespace eng
