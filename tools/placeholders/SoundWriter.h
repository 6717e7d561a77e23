#pragma once
// Stand-in sounds. Silent (an empty file) unless a book is asked for; then a voice speaks
// each line and phrase with espeak-ng's Indonesian voice (the narration, the words and
// instructions of the games, their praise), a little faster where a line would run past
// the time the screen gives it; music is a quiet, soft loop under the voice, and every
// other effect a short, low tone of its own pitch (both made with sox).
#include <functional>
#include <string>

namespace placeholders {

struct Book {
    // The line a voice speaks ("sfx/vid01a" -> page 1's first line); empty for other sounds.
    std::function<std::string(const std::string& sound)> lineOf;
    // How long the screen lets the line play before it moves on, in seconds; 0 (or no
    // function) for as long as it takes.
    std::function<double(const std::string& sound)> slotOf = {};
};

// False, with the reason, when the file cannot be written. A missing espeak-ng or sox
// leaves the sound silent.
bool writeSound(const std::string& file, const std::string& name, const Book* book, std::string* error);

// What the app says in a sound of its own by name ("sfx/benda_hati" -> "Hati"): the games'
// words, instructions, titles and praise, the ending's farewells; empty for other sounds.
std::string phraseOf(const std::string& name);

// The length of a WAV file in seconds; 0 when it cannot be read.
double wavSeconds(const std::string& file);

}  // namespace placeholders
