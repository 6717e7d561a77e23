#pragma once
// Stand-in assets for the screens built so far: pictures of sizes that keep every button
// clear of the others, each in its screen's colour with its name on it, and sounds, under
// the names the screens load. The real pictures and sounds come with the app; these let a
// person (and the tests) drive every screen by taps at design points. Sounds are silent
// unless a book is asked for (see SoundWriter.h); the book also brings the screens' fonts.
#include <span>
#include <string>

#include "tools/placeholders/PictureLooks.h"
#include "tools/placeholders/SoundWriter.h"

namespace placeholders {

struct Picture {
    const char* path;  // under the asset root; ".jpg" is written as JPEG, anything else as PNG
    int width;
    int height;
};

struct AssetSet {
    std::span<const Picture> pictures;
    std::span<const char* const> sounds;  // names without ".ogg"
};

// One set a screen (the story frame's buttons are one set of their own), each in the
// file of its folder: ShellAssets.cpp, StoryAssets.cpp, GrownUpsAssets.cpp, ...
extern const AssetSet kSplash;
extern const AssetSet kMenu;
extern const AssetSet kStoryFrame;
extern const AssetSet kPage1;
extern const AssetSet kPage2;
extern const AssetSet kPage3;
extern const AssetSet kPage4;
extern const AssetSet kPage5;
extern const AssetSet kPage6;
extern const AssetSet kPage7;
extern const AssetSet kPage8;
extern const AssetSet kPage9;
extern const AssetSet kEnding;
extern const AssetSet kResult;
extern const AssetSet kSpellTheWord;
extern const AssetSet kTapTheMonkey;
extern const AssetSet kMaze;
extern const AssetSet kFindTheDifferences;
extern const AssetSet kParentalGate;
extern const AssetSet kSettings;
extern const AssetSet kAppsWebView;
extern const AssetSet kExitScreen;

// Every set above, for writeAll.
inline const AssetSet* const kAllSets[] = {
    &kSplash,       &kMenu,     &kStoryFrame,   &kPage1,        &kPage2, &kPage3,
    &kPage4,        &kPage5,    &kPage6,        &kPage7,        &kPage8, &kPage9,
    &kEnding,       &kResult,   &kSpellTheWord, &kTapTheMonkey, &kMaze,  &kFindTheDifferences,
    &kParentalGate, &kSettings, &kAppsWebView,  &kExitScreen,
};

// Writes the set under root (folders made as needed). False, with the reason, at the
// first file that cannot be written. With a book, the fonts too. With the screens' sheet
// cells, each frame of a sheet is a box of its own; without, every picture is one box.
bool write(const std::string& root, const AssetSet& set, std::string* error = nullptr, const Book* book = nullptr,
           const SheetCells* cells = nullptr);
bool writeAll(const std::string& root, std::string* error = nullptr, const Book* book = nullptr,
              const SheetCells* cells = nullptr);
// A stand-in from Debian for each font a screen names, under that name.
bool writeFonts(const std::string& root, std::string* error = nullptr);

}  // namespace placeholders
