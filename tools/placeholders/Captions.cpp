// Captions of the pictures a person presses or reads: each button by the screen or the
// thing it leads to, each picture of words by words of ours, each letter tile by its
// letter, each object of spell-the-word by its word, each object of the parental gate by
// its name.
#include <cctype>
#include <filesystem>
#include <string_view>

#include "tools/placeholders/PictureLooks.h"

namespace placeholders {
namespace {

// A picture by its name, or by its folder and name where two screens' names are alike.
struct Caption {
    std::string_view stem;
    std::string_view text;
};

constexpr Caption kCaptions[] = {
    // The story frame.
    {"ButtonHome", "Home"},
    {"ButtonPrev", "< Back"},
    {"ButtonNext", "Next >"},
    {"ButtonVoice1", "Voice\non"},
    {"ButtonVoice2", "Voice\noff"},
    {"ButtonNaration1", "Text\noff"},
    {"ButtonNaration2", "Text\non"},
    {"ButtonClose", "Close"},
    // The splash screen, the hub, its choosers and its exit dialog.
    {"SplashTitle", "Kura-kura\ndan Monyet"},
    {"Title", "Kura-kura dan Monyet"},
    {"ButtonBermain", "Games"},
    {"ButtonCerita", "Pages"},
    {"ButtonMusicOn", "Music\non"},
    {"ButtonMusicOff", "Music\noff"},
    {"ButtonKhususOrangTua", "For parents"},
    {"ButtonMoreStories", "More apps"},
    {"ButtonReview", "Rate us"},
    {"ButtonKeluar", "Exit"},
    {"TeksReview", "Leaving already?\nIf you liked the book, rate us!"},
    {"TitlePilihHalaman", "Choose a page"},
    {"TitlePilihPermainan", "Choose a game"},
    {"ButtonOtomatis", "Read to me"},
    {"ButtonBacaSendiri", "Read myself"},
    {"ButtonPermainan1", "Spell the word"},
    {"ButtonPermainan2", "Tap the monkey"},
    {"ButtonPermainan3", "Differences"},
    {"ButtonPermainan4", "Maze"},
    // The games and the result screen.
    {"SceneGameTapTap/Help", "Tap the monkey\nwhen he pops up,\nnot his friend!"},
    {"SceneGamePerbedaan/Help", "Find the five\ndifferences\nin the right picture!"},
    {"Benar", "Right"},
    {"Salah", "Wrong"},
    {"PoinPlus10", "+10"},
    {"PoinMinus2", "-2"},
    {"TebakKataHurufSetrip", "-"},
    {"LabirinStart", "Start"},
    {"LabirinTarget", "Goal"},
    {"ResultsTitle", "Result"},
    {"ResultsButtonMainLagi", "Play again"},
    {"ResultsButtonMenu", "Menu"},
    {"Tamat", "Tamat"},
    // The grown-ups' screens: the gate's names, choices and placed objects agree by number.
    {"PersetujuanTitle", "For grown-ups: tap\nthe things named, in order"},
    {"PersetujuanButtonUndo", "Undo"},
    {"PersetujuanButtonBuka", "Open"},
    {"ButtonRate", "Rate"},
    {"ButtonMore", "More apps"},
    {"ButtonMail", "Mail"},
    {"ButtonFacebook", "Facebook"},
    {"SettingDapatkanSticker", "Stickers of\nthe turtle\nand the monkey\nfor your chats"},
    {"SettingButtonUnduhSticker", "Get stickers"},
};

constexpr std::string_view kGateObjects[] = {"Apple", "Ball", "Book", "Key", "Hat"};
constexpr std::string_view kGatePictures[] = {"PersetujuanTeks", "PersetujuanPilihan", "PersetujuanObject"};

// "PreviewScene4" -> "Page 4"; the tiles' letters; "Benda3Hati" -> "Hati"; the gate's objects.
std::string numberedCaption(const std::string& stem) {
    if (stem.starts_with("PreviewScene")) return "Page " + stem.substr(12);
    if (stem.starts_with("TebakKataHuruf") && stem.size() == 15) return stem.substr(14);
    if (stem.starts_with("Benda")) {
        size_t word = 5;
        while (word < stem.size() && std::isdigit(static_cast<unsigned char>(stem[word]))) ++word;
        return stem.substr(word);
    }
    for (std::string_view gate : kGatePictures) {
        if (!stem.starts_with(gate) || stem.size() != gate.size() + 1) continue;
        const int number = stem.back() - '0';
        if (number >= 1 && number <= static_cast<int>(std::size(kGateObjects)))
            return std::string(kGateObjects[number - 1]);
    }
    return {};
}

}  // namespace

std::string captionOf(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string stem = file.stem().string();
    const std::string inFolder = (file.parent_path().filename() / stem).string();
    for (const Caption& caption : kCaptions)
        if (caption.stem == stem || caption.stem == inFolder) return std::string(caption.text);
    return numberedCaption(stem);
}

}  // namespace placeholders
