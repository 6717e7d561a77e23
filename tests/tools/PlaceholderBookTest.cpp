// The stand-in book's pictures and sounds: each picture in its screen's colour with an
// outline and its name written on it, each frame of a sheet a numbered box of its own as
// the screens cut it, pictures of words with their words, holders the screens keep
// invisible clear, and, for the book, voices, tones and music that are real sound files,
// and the screens' font.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>

#include "tests/support/app/ScreenTest.h"
#include "tests/support/fixtures/Fixtures.h"
#include "tools/placeholders/PlaceholderAssets.h"
#include "tools/placeholders/book/SheetCells.h"

namespace {

// A decoded picture as rows of three bytes per pixel, from the top left.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    // There is no range check, so x and y must lie inside the picture. In one 80 wide, the pixel
    // (79, 40) starts at byte (40 * 80 + 79) * 3 = 9837.
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    // All three channels must be under 100, so a strong single colour does not pass for an outline
    // or lettering.
    bool dark(int x, int y) const { return at(x, y)[0] < 100 && at(x, y)[1] < 100 && at(x, y)[2] < 100; }
    // Dark pixels in a rectangle.
    int ink(int x0, int y0, int x1, int y1) const {
        // The right and bottom edges are left out: (5, 5, 24, 24) looks at 19 x 19 = 361 pixels.
        // Like the pixel access it uses, it needs a rectangle inside the picture.
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += dark(x, y);
        return count;
    }
};

// Asks for three channels whatever the file has, so alpha is dropped and see-through pictures can
// be compared by colour alone. A file that cannot be opened gives no pixels and a width of 0,
// which the size checks in the tests stop at before a pixel is read.
Image load(const std::string& file) {
    Image image;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 3);
    if (pixels) image.rgb.assign(pixels, pixels + image.width * image.height * 3);
    stbi_image_free(pixels);
    return image;
}

// The alpha of a PNG's pixel, -1 when it cannot be read.
int alphaAt(const std::string& file, int x, int y) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    // Four channels are asked for, so alpha is the fourth byte of the pixel, and a file without
    // alpha reads as 255. A point beyond the right or bottom edge gives -1 as well, which no real
    // alpha can be.
    const int alpha = pixels && x < width && y < height ? pixels[(y * width + x) * 4 + 3] : -1;
    stbi_image_free(pixels);
    return alpha;
}

// An Ogg file begins with the four letters OggS. A missing, empty or shorter file leaves zeros in
// the buffer and so compares as unequal.
bool ogg(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    return std::string(magic, 4) == "OggS";
}

class PlaceholderBookTest : public ::testing::Test {
protected:
    // A new folder for each test, as the fixture is built anew each time, so no test sees pictures
    // written by another.
    fixtures::TempDir temp;
};

TEST_F(PlaceholderBookTest, PicturesAreOutlinedNamedInTheirScreensColourAndSheetsNumbered) {
    // The size of one frame for each sheet. The two sheets are 150 and 216 wide, so each is
    // expected to hold two frames in a row.
    const placeholders::SheetCells cells{{"gfx/SceneRead01/KupuKupu.png", {75, 75}},
                                         {"gfx/SceneGameTapTap/Musuh.png", {108, 139}}};
    ASSERT_TRUE(placeholders::writeAll(temp.path(), nullptr, nullptr, &cells));
    const Image home = load(temp.file("gfx/ButtonHome.png"));
    ASSERT_EQ(home.width, 80);
    EXPECT_TRUE(home.dark(0, 0) && home.dark(79, 40)) << "outlined";
    EXPECT_GT(home.ink(6, 25, 74, 55), 20) << "named";
    // A point between the outline and the name must show the fill, or a picture that is dark all
    // over would pass the two checks above.
    EXPECT_FALSE(home.dark(40, 8));
    const Image title = load(temp.file("gfx/Title.png"));
    const Image panel = load(temp.file("gfx/PanelStory.png"));
    // The three colour bytes of one point inside the outline are compared, so both pictures need
    // plain fill at (20, 10).
    EXPECT_NE(std::vector<uint8_t>(title.at(20, 10), title.at(20, 10) + 3),
              std::vector<uint8_t>(panel.at(20, 10), panel.at(20, 10) + 3))
        << "the menu and the story frame differ in colour";
    const Image sheet = load(temp.file("gfx/SceneRead01/KupuKupu.png"));
    ASSERT_EQ(sheet.width, 150);
    // The cells meet between columns 74 and 75, and the line may be drawn on either side.
    EXPECT_TRUE(sheet.dark(74, 37) || sheet.dark(75, 37)) << "a line between the cells";
    EXPECT_GT(sheet.ink(5, 5, 24, 24), 5) << "the first cell's number in its corner";
    // The same corner one cell further on: 75 + 5 = 80.
    EXPECT_GT(sheet.ink(80, 5, 99, 24), 5) << "the second cell's number in its corner";
    // Cells that are not square: each frame whole, outlined on every side, numbered and named.
    const Image monkey = load(temp.file("gfx/SceneGameTapTap/Musuh.png"));
    ASSERT_EQ(monkey.width, 216);
    // The left edge of each frame. With frames 108 wide, the last column of each is its left edge
    // plus 107.
    for (int x0 : {0, 108}) {
        EXPECT_TRUE(monkey.dark(x0, 70) && monkey.dark(x0 + 107, 70)) << "frame at " << x0 << ": outlined";
        EXPECT_GT(monkey.ink(x0 + 5, 5, x0 + 33, 33), 5) << "frame at " << x0 << ": its number";
        EXPECT_GT(monkey.ink(x0 + 5, 120, x0 + 100, 134), 20) << "frame at " << x0 << ": its name";
    }
    // A picture the screens show whole is one box, however many squares wide.
    const Image bush = load(temp.file("gfx/SceneGameTapTap/Semak.png"));
    ASSERT_EQ(bush.width, 200);
    EXPECT_FALSE(bush.dark(100, 50) || bush.dark(99, 50)) << "no line down the middle";
    // Where the number would stand if the picture were cut into cells 100 wide: the second would
    // begin at 100, its number 5 pixels in.
    EXPECT_EQ(bush.ink(105, 5, 125, 25), 0) << "no number";
}

TEST_F(PlaceholderBookTest, CharactersAreColouredByTheirNameAndBigLayersAreSeeThrough) {
    ASSERT_TRUE(placeholders::writeAll(temp.path()));
    // The fill colour near the top left corner, clear of the outline. Alpha is not part of it, so
    // a see-through picture can equal a solid one.
    auto colour = [&](const char* picture) {
        const Image image = load(temp.file(picture));
        return std::vector<uint8_t>(image.at(10, 8), image.at(10, 8) + 3);
    };
    EXPECT_EQ(colour("gfx/SceneRead01/KuraBadan.png"), colour("gfx/SceneRead02/KuraKepala.png")) << "turtles alike";
    EXPECT_NE(colour("gfx/SceneRead01/KuraBadan.png"), colour("gfx/SceneRead01/MonyetBadan.png"));
    EXPECT_NE(colour("gfx/SceneRead07/BuayaKepala.png"), colour("gfx/SceneRead07/KuraBiasaBadan.png"));
    EXPECT_NE(colour("gfx/SceneRead07/Pisang01.png"), colour("gfx/SceneRead07/Bunga01Do.png"));
    // This name contains both the turtle's word and the banana's, and the banana's colour is the
    // one expected.
    EXPECT_EQ(colour("gfx/SceneRead02/KuraPisang.png"), colour("gfx/SceneRead07/Pisang01.png")) << "a banana";
    struct Opacity {
        const char* picture;
        bool seeThrough;
    };
    for (const Opacity& row : {
             Opacity{"gfx/SceneRead01/Foreground.png", true},
             Opacity{"gfx/SceneRead08/Foreground.png", true},
             Opacity{"gfx/SceneRead07/Background02.png", true},
             // Narrower than the screen, but a quarter of it or more.
             Opacity{"gfx/SceneRead03/KuraPisang.png", true},
             Opacity{"gfx/TamatNenek.png", true},
             Opacity{"gfx/TamatTiko.png", false},
             Opacity{"gfx/PanelDialog.png", false},
             Opacity{"gfx/SceneRead01/KuraBadan.png", false},
             // In front, over tap targets: the narration panel and Home.
             Opacity{"gfx/PanelStory.png", true},
             Opacity{"gfx/ButtonHome.png", true},
             // Words to read stand in front.
             Opacity{"gfx/SceneGameTapTap/Help.png", false},
         }) {
        // One point in the fill near the left edge stands for the whole picture: under 200 counts
        // as see-through, 200 or more as solid.
        const int alpha = alphaAt(temp.file(row.picture), 4, 30);
        EXPECT_EQ(alpha < 200, row.seeThrough) << row.picture << ": " << alpha;
        // Also catches a picture that could not be read: its -1 would pass as see-through in the
        // check above.
        EXPECT_GT(alpha, 50) << row.picture << ": what is drawn shows";
    }
    // The maze's walker is a turtle, not the maze's backdrop; its holder is never seen.
    EXPECT_EQ(colour("gfx/SceneGameLabirin/LabirinCharaBelakang.png"), colour("gfx/SceneRead01/KuraBadan.png"));
    EXPECT_NE(colour("gfx/SceneGameLabirin/LabirinCharaDepan.png"), colour("gfx/SceneGameLabirin/BackdropLabirin.jpg"));
    const std::string holder = temp.file("gfx/SceneGameLabirin/trans.png");
    // Alpha must be exactly 0 at each point, so an unreadable holder, or one too small to contain
    // (69, 99), fails too with -1.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{35, 50}, std::pair{69, 99}})
        EXPECT_EQ(alphaAt(holder, x, y), 0) << x << "," << y;
}

// Pictures of words a person reads carry their words, large in the middle.
TEST_F(PlaceholderBookTest, PicturesOfWordsCarryTheirWords) {
    ASSERT_TRUE(placeholders::writeAll(temp.path()));
    for (const char* picture :
         {"gfx/PersetujuanTitle.png", "gfx/TeksReview.png", "gfx/SceneGameTapTap/Help.png",
          "gfx/SceneGamePerbedaan/Help.png", "gfx/SplashTitle.png", "gfx/SettingDapatkanSticker.png"}) {
        // An empty caption means that the picture is not known to carry words.
        EXPECT_NE(placeholders::captionOf(picture), "") << picture;
        const Image image = load(temp.file(picture));
        // Stops at a picture that did not load, before the counting below reads its pixels.
        ASSERT_GT(image.width, 0) << picture;
        const int w = image.width, h = image.height;
        // Looks at the middle three quarters of the width and half of the height, and wants dark
        // pixels worth a fortieth of the whole picture. At 80 x 40 that is x 10 to 70, y 10 to 30,
        // and more than 80 of those 1200 pixels.
        EXPECT_GT(image.ink(w / 8, h / 4, w * 7 / 8, h * 3 / 4), w * h / 40) << picture;
    }
    EXPECT_NE(placeholders::captionOf("gfx/SceneGameTapTap/Help.png"),
              placeholders::captionOf("gfx/SceneGamePerbedaan/Help.png"))
        << "each game's help says its own game";
}

TEST_F(PlaceholderBookTest, ParticleTexturesAreASoftStar) {
    ASSERT_TRUE(placeholders::writeAll(temp.path()));
    for (const char* star : {"gfx/SplashStar.png", "gfx/SceneGamePerbedaan/crystal.png"}) {
        const std::string file = temp.file(star);
        // The width also serves as the height below, so these textures have to be square.
        const int size = load(file).width;
        EXPECT_GT(alphaAt(file, size / 2, size / 2), 200) << star;
        EXPECT_EQ(alphaAt(file, 1, 1), 0) << star << ": a clear corner";
        // Together with the solid centre and the top point, this tells a star from a round blob,
        // which would reach as far down as up.
        EXPECT_EQ(alphaAt(file, size / 2, size - 2), 0) << star << ": clear between the two lower points";
        EXPECT_GT(alphaAt(file, size / 2, 3), 0) << star << ": the top point";
    }
}

TEST_F(PlaceholderBookTest, TheAppsOwnWordsAndPraiseAreSpoken) {
    struct Row {
        const char* sound;
        const char* phrase;
    };
    // For a benda_ sound the phrase is the rest of its name with a capital, so a name that ends at
    // the underscore gives nothing to say. Effects and music have no phrase either.
    for (const Row& row : {Row{"sfx/benda_hati", "Hati"}, Row{"sfx/benda_trapesium", "Trapesium"},
                           Row{"sfx/general_bersiap_mulai", "Bersiap, mulai!"}, Row{"sfx/touch", ""},
                           Row{"sfx/theme", ""}, Row{"sfx/benda_", ""}})
        EXPECT_EQ(placeholders::phraseOf(row.sound), row.phrase) << row.sound;
    // Only that something is said is checked, so the wording of the praise can change freely.
    for (const char* praise : {"sfx/true1", "sfx/true4", "sfx/result1", "sfx/result5", "sfx/tamat_bye"})
        EXPECT_NE(placeholders::phraseOf(praise), "") << praise;
}

TEST_F(PlaceholderBookTest, ALineTooLongForItsSlotIsSpokenFasterToEndInsideIt) {
    const std::string line = "Sering kali, Monyet berpura-pura kelelahan agar bisa duduk di atas tempurung Kura-kura.";
    // The same line is given for whichever sound is asked for. No slot is set yet, so the first
    // file shows how long the line takes at its natural pace.
    placeholders::Book book{[&](const std::string&) { return line; }};
    ASSERT_TRUE(placeholders::writeSound(temp.file("free.wav"), "sfx/vid01c", &book, nullptr));
    const double free = placeholders::wavSeconds(temp.file("free.wav"));
    // The slot is derived from the measured length, so the test does not depend on the voice's
    // pace. If the line takes 10 seconds, the slot is 8 and the fitted line must last between 4.8
    // and 8.
    const double slot = free * 0.8;
    // The slot is captured by reference and the book is passed by pointer, so both must outlive
    // the second write.
    book.slotOf = [&](const std::string&) { return slot; };
    ASSERT_TRUE(placeholders::writeSound(temp.file("fitted.wav"), "sfx/vid01c", &book, nullptr));
    const double fitted = placeholders::wavSeconds(temp.file("fitted.wav"));
    // The lower bound keeps the line from being cut off or rushed far more than the slot requires.
    EXPECT_GT(fitted, slot * 0.6);
    EXPECT_LT(fitted, slot);
}

TEST_F(PlaceholderBookTest, TheBookSpeaksItsLinesSoundsTonesAndBringsTheFont) {
    // Only one sound has words. The others get an empty line and must still come out as real sound
    // files, as tones.
    const placeholders::Book book{[](const std::string& sound) {
        return sound == "sfx/vid01a" ? std::string("Monyet dan Kura-kura.") : std::string();
    }};
    ASSERT_TRUE(placeholders::write(temp.path(), placeholders::kPage1, nullptr, &book));
    for (const char* sound : {"sfx/vid01a", "sfx/Shared/BS1", "sfx/Shared/01Kupu"})
        EXPECT_TRUE(ogg(temp.file(std::string(sound) + ".ogg"))) << sound;
    EXPECT_GT(std::filesystem::file_size(temp.file("sfx/vid01a.ogg")),
              std::filesystem::file_size(temp.file("sfx/Shared/01Kupu.ogg")))
        << "a spoken line lasts longer than a tone";
    // The size rules out an empty holder file. A font that is missing altogether fails too,
    // because asking for its size throws.
    for (const char* font : {"fonts/Arial.ttf", "fonts/ARLRDBD.ttf", "fonts/MarkerFelt.ttf"})
        EXPECT_GT(std::filesystem::file_size(temp.file(font)), 10000u) << font;
}

TEST_F(PlaceholderBookTest, WithoutABookSoundsAreSilent) {
    ASSERT_TRUE(placeholders::write(temp.path(), placeholders::kPage1));
    // The file must exist and be empty: asking for the size of a missing file would throw and fail
    // the test.
    EXPECT_EQ(std::filesystem::file_size(temp.file("sfx/vid01a.ogg")), 0u);
    EXPECT_FALSE(std::filesystem::exists(temp.file("fonts/Arial.ttf")));
}

// The cells come from the screens themselves: each sheet as a screen cuts it, and no
// cells for a picture shown whole.
class SheetCellsTest : public test::ScreenTest {};

TEST_F(SheetCellsTest, EachSheetIsCutAsItsScreenCutsIt) {
    // Each set is put in place before the cells are asked for, because they are worked out from
    // the pictures in this folder.
    for (const placeholders::AssetSet* set : placeholders::kAllSets) addPlaceholders(*set);
    const placeholders::SheetCells cells = placeholders::sheetCells(assets());
    struct Row {
        const char* sheet;
        int width, height;
    };
    // Each row is the size of one frame, not of the sheet.
    for (const Row& row : {
             Row{"gfx/SceneRead01/KupuKupu.png", 75, 75},
             Row{"gfx/SceneRead03/KuraPisang.png", 280, 415},
             Row{"gfx/SceneRead06/MonyetEkor.png", 74, 162},
             Row{"gfx/SceneGameTapTap/Musuh.png", 108, 139},
             Row{"gfx/SceneGameTapTap/Jopo.png", 108, 139},
             Row{"gfx/SceneGameLabirin/LabirinCharaDepan.png", 109, 80},
             Row{"gfx/SceneGameLabirin/LabirinCharaBelakang.png", 109, 80},
             Row{"gfx/SceneGameLabirin/LabirinCharaKanan.png", 109, 80},
             Row{"gfx/SceneGameLabirin/LabirinCharaKiri.png", 109, 80},
             Row{"gfx/TamatTiko.png", 196, 233},
             Row{"gfx/TamatNenek.png", 303, 345},
         }) {
        const auto it = cells.find(row.sheet);
        // Must stop the test here, as the lines below read through the iterator.
        ASSERT_NE(it, cells.end()) << row.sheet;
        EXPECT_EQ(it->second.width, row.width) << row.sheet;
        EXPECT_EQ(it->second.height, row.height) << row.sheet;
    }
    // Having no entry at all is what marks a picture as whole. An entry with the full size of the
    // picture would fail here.
    for (const char* whole :
         {"gfx/SceneGameTapTap/Semak.png", "internal/MoreApps/PanelGameAd.png", "gfx/SceneRead02/GundukanPisang.png"})
        EXPECT_EQ(cells.count(whole), 0u) << whole;
}

}  // namespace
