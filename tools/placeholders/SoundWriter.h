#pragma once
// Stand-in sounds. Silent (an empty file) unless a book is asked for; then a narration
// voice speaks its line with espeak-ng's Indonesian voice, music is a short simple loop,
// and every other effect a short tone of its own pitch (both made with sox).
#include <functional>
#include <string>

namespace placeholders {

struct Book {
    // The line a voice speaks ("sfx/vid01a" -> page 1's first line); empty for other sounds.
    std::function<std::string(const std::string& sound)> lineOf;
};

// False, with the reason, when the file cannot be written. A missing espeak-ng or sox
// leaves the sound silent.
bool writeSound(const std::string& file, const std::string& name, const Book* book, std::string* error);

}  // namespace placeholders
