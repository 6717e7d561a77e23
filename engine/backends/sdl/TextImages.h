#pragma once
// Labels as pictures: the text rasterised with FreeType in white on transparent, laid out
// as the label measures it (the same line breaks, aligned in its box), one texture per
// distinct text and box, kept while labels show it.
#include <SDL2/SDL.h>

#include <map>
#include <string>

#include "engine/nodes/Label.h"

namespace eng {

class TextImages {
public:
    explicit TextImages(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextImages();
    TextImages(const TextImages&) = delete;
    TextImages& operator=(const TextImages&) = delete;

    struct Image {
        SDL_Texture* texture = nullptr;
        Size size;  // in points, the label's box (its measured text when it has no box)
    };
    // No texture for empty text or when no font can be read.
    Image image(const Label& label);
    // Lets go of the texts no label showed since the last call.
    void dropUnused();

private:
    struct Entry {
        Image image;
        bool used = true;
    };

    SDL_Renderer* _renderer;
    std::map<std::string, Entry> _images;
};

}  // namespace eng
