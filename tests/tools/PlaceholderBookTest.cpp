// The stand-in book's pictures and sounds: each picture in its screen's colour with an
// outline and its name written on it, a frame sheet's cells numbered, and, for the book,
// voices, tones and music that are real sound files, and the screens' font.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>

#include "tests/support/fixtures/Fixtures.h"
#include "tools/placeholders/PlaceholderAssets.h"

namespace {

// A decoded picture: rows from the top, three bytes a pixel with no padding. After a failed load
// rgb is empty, and at() does no range check, so a test must know the picture is there and large
// enough before it samples a pixel.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    // All three channels must be under 100, so a strong fill such as (200, 40, 40) does not count
    // as ink; only near-black outlines and lettering do.
    bool dark(int x, int y) const { return at(x, y)[0] < 100 && at(x, y)[1] < 100 && at(x, y)[2] < 100; }
    // Dark pixels in a rectangle.
    int ink(int x0, int y0, int x1, int y1) const {
        // The right and bottom bounds are exclusive: ink(5, 5, 24, 24) looks at 19 x 19 pixels.
        // Each dark pixel adds 1, since the bool is summed as a number.
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += dark(x, y);
        return count;
    }
};

Image load(const std::string& file) {
    Image image;
    int channels = 0;
    // The last argument makes stb convert to RGB whatever the file holds; channels receives the
    // file's own count and is not used.
    unsigned char* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 3);
    if (pixels) image.rgb.assign(pixels, pixels + image.width * image.height * 3);
    // Freeing null is harmless, so a failed load needs no branch of its own.
    stbi_image_free(pixels);
    return image;
}

// The alpha of a PNG's pixel, -1 when it cannot be read.
int alphaAt(const std::string& file, int x, int y) {
    int width = 0, height = 0, channels = 0;
    // Four channels are forced here, so a picture stored without alpha reads as fully opaque, 255.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    // A point beyond the right or bottom edge also gives -1. Alpha is the fourth byte of its
    // pixel, hence the + 3.
    const int alpha = pixels && x < width && y < height ? pixels[(y * width + x) * 4 + 3] : -1;
    stbi_image_free(pixels);
    return alpha;
}

bool ogg(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // The zeroed buffer makes an empty or very short file compare unequal instead of reading stale
    // bytes. Only the signature is checked, not that the stream decodes.
    char magic[4] = {};
    in.read(magic, 4);
    return std::string(magic, 4) == "OggS";
}

class PlaceholderBookTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one writes into its own TempDir
    // object.
    fixtures::TempDir temp;
};

TEST_F(PlaceholderBookTest, PicturesAreOutlinedNamedInTheirScreensColourAndSheetsNumbered) {
    ASSERT_TRUE(placeholders::writeAll(temp.path()));
    const Image home = load(temp.file("gfx/ButtonHome.png"));
    // Fatal on purpose: the pixel reads below rely on this width, with 79 as the last column.
    ASSERT_EQ(home.width, 80);
    EXPECT_TRUE(home.dark(0, 0) && home.dark(79, 40)) << "outlined";
    // The rectangle starts 6 pixels in from the sides, so the outline cannot be counted as
    // lettering. The point (40, 8) tested next lies above it and must show plain fill, which rules
    // out a picture that is dark all over.
    EXPECT_GT(home.ink(6, 25, 74, 55), 20) << "named";
    EXPECT_FALSE(home.dark(40, 8));
    const Image title = load(temp.file("gfx/Title.png"));
    const Image panel = load(temp.file("gfx/PanelStory.png"));
    EXPECT_NE(std::vector<uint8_t>(title.at(20, 10), title.at(20, 10) + 3),
              std::vector<uint8_t>(panel.at(20, 10), panel.at(20, 10) + 3))
        << "the menu and the story frame differ in colour";
    const Image sheet = load(temp.file("gfx/SceneRead01/KupuKupu.png"));
    ASSERT_EQ(sheet.width, 150);
    // Two cells of 75 pixels meet between columns 74 and 75, so a dividing line on either side of
    // the boundary is accepted.
    EXPECT_TRUE(sheet.dark(74, 37) || sheet.dark(75, 37)) << "a line between the cells";
    EXPECT_GT(sheet.ink(5, 5, 24, 24), 5) << "the first cell's number in its corner";
    // The first cell's corner rectangle moved right by one cell: 5 + 75 = 80 and 24 + 75 = 99.
    EXPECT_GT(sheet.ink(80, 5, 99, 24), 5) << "the second cell's number in its corner";
}

TEST_F(PlaceholderBookTest, CharactersAreColouredByTheirNameAndBigLayersAreSeeThrough) {
    ASSERT_TRUE(placeholders::writeAll(temp.path()));
    // Samples one pixel near the top left, inside the outline and above the name, so the result is
    // the fill colour as three bytes.
    auto colour = [&](const char* picture) {
        const Image image = load(temp.file(picture));
        return std::vector<uint8_t>(image.at(10, 8), image.at(10, 8) + 3);
    };
    EXPECT_EQ(colour("gfx/SceneRead01/KuraBadan.png"), colour("gfx/SceneRead02/KuraKepala.png")) << "turtles alike";
    EXPECT_NE(colour("gfx/SceneRead01/KuraBadan.png"), colour("gfx/SceneRead01/MonyetBadan.png"));
    EXPECT_NE(colour("gfx/SceneRead07/BuayaKepala.png"), colour("gfx/SceneRead07/KuraBiasaBadan.png"));
    EXPECT_NE(colour("gfx/SceneRead07/Pisang01.png"), colour("gfx/SceneRead07/Bunga01Do.png"));
    // This name holds both Kura and Pisang, yet it must get the banana's colour, so Pisang has to
    // win over Kura when the colour is chosen.
    EXPECT_EQ(colour("gfx/SceneRead02/KuraPisang.png"), colour("gfx/SceneRead07/Pisang01.png")) << "a banana";
    struct Opacity {
        const char* picture;
        bool seeThrough;
    };
    for (const Opacity& row :
         {Opacity{"gfx/SceneRead01/Foreground.png", true}, Opacity{"gfx/SceneRead08/Foreground.png", true},
          Opacity{"gfx/SceneRead07/Background02.png", true}, Opacity{"gfx/PanelDialog.png", false},
          Opacity{"gfx/SceneRead01/KuraBadan.png", false}}) {
        const int alpha = alphaAt(temp.file(row.picture), 100, 100);
        // Comparing the two booleans checks both directions: a layer marked true must have alpha
        // below 200 at (100, 100), and the dialog and the turtle must have 200 or more.
        EXPECT_EQ(alpha < 200, row.seeThrough) << row.picture << ": " << alpha;
    }
}

TEST_F(PlaceholderBookTest, ParticleTexturesAreASoftStar) {
    ASSERT_TRUE(placeholders::writeAll(temp.path()));
    for (const char* star : {"gfx/SplashStar.png", "gfx/SceneGamePerbedaan/crystal.png"}) {
        const std::string file = temp.file(star);
        // The width serves for both axes, so the star pictures are taken to be square.
        const int size = load(file).width;
        EXPECT_GT(alphaAt(file, size / 2, size / 2), 200) << star;
        // An unreadable file gives -1, which fails this check for 0 instead of passing as clear.
        EXPECT_EQ(alphaAt(file, 1, 1), 0) << star << ": a clear corner";
        // Image rows run downwards, so size - 2 is close to the bottom edge. A star with one point
        // up has a notch there, while row 3 at the same x lies inside its top point.
        EXPECT_EQ(alphaAt(file, size / 2, size - 2), 0) << star << ": clear between the two lower points";
        EXPECT_GT(alphaAt(file, size / 2, 3), 0) << star << ": the top point";
    }
}

TEST_F(PlaceholderBookTest, TheAppsOwnWordsAndPraiseAreSpoken) {
    struct Row {
        const char* sound;
        const char* phrase;
    };
    // An empty phrase means that nothing is spoken: effects and music have none, and neither does
    // the bare benda_ prefix with no word after it.
    for (const Row& row : {Row{"sfx/benda_hati", "Hati"}, Row{"sfx/benda_trapesium", "Trapesium"},
                           Row{"sfx/general_bersiap_mulai", "Bersiap, mulai!"}, Row{"sfx/touch", ""},
                           Row{"sfx/theme", ""}, Row{"sfx/benda_", ""}})
        EXPECT_EQ(placeholders::phraseOf(row.sound), row.phrase) << row.sound;
    // Only the presence of words is required, so the praise can be reworded without touching this
    // test.
    for (const char* praise : {"sfx/true1", "sfx/true4", "sfx/result1", "sfx/result5", "sfx/tamat_bye"})
        EXPECT_NE(placeholders::phraseOf(praise), "") << praise;
}

TEST_F(PlaceholderBookTest, ALineTooLongForItsSlotIsSpokenFasterToEndInsideIt) {
    const std::string line = "Sering kali, Monyet berpura-pura kelelahan agar bisa duduk di atas tempurung Kura-kura.";
    placeholders::Book book{[&](const std::string&) { return line; }};
    // The first run has no slotOf, so it measures the line at its natural pace.
    ASSERT_TRUE(placeholders::writeSound(temp.file("free.wav"), "sfx/vid01c", &book, nullptr));
    const double free = placeholders::wavSeconds(temp.file("free.wav"));
    // A slot of 80 percent cannot hold the line unhurried. If the free line took 5 s, the slot
    // would be 4 s and the fitted one would have to last between 2.4 s and 4 s.
    const double slot = free * 0.8;
    book.slotOf = [&](const std::string&) { return slot; };
    ASSERT_TRUE(placeholders::writeSound(temp.file("fitted.wav"), "sfx/vid01c", &book, nullptr));
    const double fitted = placeholders::wavSeconds(temp.file("fitted.wav"));
    // The lower bound catches a line that was cut off or rushed far more than needed.
    EXPECT_GT(fitted, slot * 0.6);
    EXPECT_LT(fitted, slot);
}

TEST_F(PlaceholderBookTest, TheBookSpeaksItsLinesSoundsTonesAndBringsTheFont) {
    const placeholders::Book book{[](const std::string& sound) {
        // Just one sound has words here. The other two get an empty string and must still come out
        // as real Ogg files.
        return sound == "sfx/vid01a" ? std::string("Monyet dan Kura-kura.") : std::string();
    }};
    ASSERT_TRUE(placeholders::write(temp.path(), placeholders::kPage1, nullptr, &book));
    for (const char* sound : {"sfx/vid01a", "sfx/Shared/BS1", "sfx/Shared/01Kupu"})
        EXPECT_TRUE(ogg(temp.file(std::string(sound) + ".ogg"))) << sound;
    // File size stands in for duration here, so no Ogg decoding is needed.
    EXPECT_GT(std::filesystem::file_size(temp.file("sfx/vid01a.ogg")),
              std::filesystem::file_size(temp.file("sfx/Shared/01Kupu.ogg")))
        << "a spoken line lasts longer than a tone";
    for (const char* font : {"fonts/Arial.ttf", "fonts/ARLRDBD.ttf", "fonts/MarkerFelt.ttf"})
        EXPECT_GT(std::filesystem::file_size(temp.file(font)), 10000u) << font;
}

TEST_F(PlaceholderBookTest, WithoutABookSoundsAreSilent) {
    ASSERT_TRUE(placeholders::write(temp.path(), placeholders::kPage1));
    // The file must exist and be empty: this overload of file_size throws when the path is
    // missing, which would fail the test as well.
    EXPECT_EQ(std::filesystem::file_size(temp.file("sfx/vid01a.ogg")), 0u);
    EXPECT_FALSE(std::filesystem::exists(temp.file("fonts/Arial.ttf")));
}

}  // namespace
