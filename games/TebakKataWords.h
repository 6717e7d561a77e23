#pragma once
// The words of the spell-the-word game: the word, where its tiles rest on the row at
// y 185 (tile k at first x + k x step), its sound and its picture.
#include <array>
#include <string>
#include <string_view>

struct WordEntry {
    std::string_view word;
    float firstX;
    float step;
    const char* soundName;
    const char* pictureName;

    int letterCount() const { return static_cast<int>(word.size()); }
};

inline constexpr std::array<WordEntry, 8> kWords{{
    {"BINTANG", 214, 99, "sfx/benda_bintang", "gfx/SceneGameTebakKata/Benda1Bintang.png"},
    {"LINGKARAN", 194, 79, "sfx/benda_lingkaran", "gfx/SceneGameTebakKata/Benda2Lingkaran.png"},
    {"HATI", 273, 158, "sfx/benda_hati", "gfx/SceneGameTebakKata/Benda3Hati.png"},
    {"OVAL", 273, 158, "sfx/benda_oval", "gfx/SceneGameTebakKata/Benda4Oval.png"},
    {"PERSEGI", 214, 99, "sfx/benda_persegi", "gfx/SceneGameTebakKata/Benda5Persegi.png"},
    {"SEGITIGA", 203, 88, "sfx/benda_segitiga", "gfx/SceneGameTebakKata/Benda6Segitiga.png"},
    {"TRAPESIUM", 194, 79, "sfx/benda_trapesium", "gfx/SceneGameTebakKata/Benda7Trapesium.png"},
    {"PANAH", 247, 132, "sfx/benda_panah", "gfx/SceneGameTebakKata/Benda9Panah.png"},
}};

// The screen has nine slots, bars and tile tags.
inline constexpr int kMaxLetters = 9;

// A letter's code: 0 to 25 for A to Z, 26 for the dash.
inline constexpr int kDash = 26;
inline int letterCode(char letter) { return letter == '-' ? kDash : letter - 'A'; }

inline std::string tilePicture(int code) {
    const std::string letter = code == kDash ? "Setrip" : std::string(1, static_cast<char>('A' + code));
    return "gfx/SceneGameTebakKata/TebakKataHuruf" + letter + ".png";
}
