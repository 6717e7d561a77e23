// The phrases the app says in sounds of their own, spoken by the stand-in book's voice.
#include <cctype>
#include <string_view>

#include "tools/placeholders/SoundWriter.h"

namespace placeholders {
namespace {

struct Phrase {
    std::string_view sound;
    std::string_view text;
};

constexpr Phrase kPhrases[] = {
    {"sfx/title", "Kura-kura dan Monyet"},
    {"sfx/title_pilih_bermain", "Pilih permainan"},
    {"sfx/title_bermain_tebak_kata", "Tebak kata"},
    {"sfx/title_bermain_taptap_monyet", "Tap tap monyet"},
    {"sfx/title_bermain_labirin", "Labirin"},
    {"sfx/general_bersiap_mulai", "Bersiap, mulai!"},
    {"sfx/general_dapatkah_kamu_mencari_lima_perbedaan", "Dapatkah kamu mencari lima perbedaan?"},
    // A word spelled right.
    {"sfx/true1", "Hebat!"},
    {"sfx/true2", "Pintar!"},
    {"sfx/true3", "Bagus sekali!"},
    {"sfx/true4", "Benar!"},
    // The result screen's verdict, one to five stars.
    {"sfx/result1", "Ayo, coba lagi!"},
    {"sfx/result2", "Lumayan!"},
    {"sfx/result3", "Bagus!"},
    {"sfx/result4", "Hebat sekali!"},
    {"sfx/result5", "Sempurna!"},
    {"sfx/tamat_bye", "Sampai jumpa!"},
    {"sfx/tamat_nenek", "Jadilah anak yang baik, ya!"},
};

// The words of spell-the-word are said as their sounds are named.
constexpr std::string_view kWordPrefix = "sfx/benda_";

}  // namespace

std::string phraseOf(const std::string& name) {
    for (const Phrase& phrase : kPhrases)
        if (phrase.sound == name) return std::string(phrase.text);
    if (!name.starts_with(kWordPrefix) || name.size() == kWordPrefix.size()) return {};
    std::string word = name.substr(kWordPrefix.size());
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

}  // namespace placeholders
