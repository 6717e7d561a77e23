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

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    bool dark(int x, int y) const { return at(x, y)[0] < 100 && at(x, y)[1] < 100 && at(x, y)[2] < 100; }
    // Dark pixels in a rectangle.
    int ink(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += dark(x, y);
        return count;
    }
};

Image load(const std::string& file) {
    Image image;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 3);
    if (pixels) image.rgb.assign(pixels, pixels + image.width * image.height * 3);
    stbi_image_free(pixels);
    return image;
}

bool ogg(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    return std::string(magic, 4) == "OggS";
}

class PlaceholderBookTest : public ::testing::Test {
protected:
    fixtures::TempDir temp;
};

TEST_F(PlaceholderBookTest, PicturesAreOutlinedNamedInTheirScreensColourAndSheetsNumbered) {
    ASSERT_TRUE(placeholders::writeAll(temp.path()));
    const Image home = load(temp.file("gfx/ButtonHome.png"));
    ASSERT_EQ(home.width, 80);
    EXPECT_TRUE(home.dark(0, 0) && home.dark(79, 40)) << "outlined";
    EXPECT_GT(home.ink(6, 25, 74, 55), 20) << "named";
    EXPECT_FALSE(home.dark(40, 8));
    const Image title = load(temp.file("gfx/Title.png"));
    const Image panel = load(temp.file("gfx/PanelStory.png"));
    EXPECT_NE(std::vector<uint8_t>(title.at(20, 10), title.at(20, 10) + 3),
              std::vector<uint8_t>(panel.at(20, 10), panel.at(20, 10) + 3))
        << "the menu and the story frame differ in colour";
    const Image sheet = load(temp.file("gfx/SceneRead01/KupuKupu.png"));
    ASSERT_EQ(sheet.width, 150);
    EXPECT_TRUE(sheet.dark(74, 37) || sheet.dark(75, 37)) << "a line between the cells";
    EXPECT_GT(sheet.ink(5, 5, 24, 24), 5) << "the first cell's number in its corner";
    EXPECT_GT(sheet.ink(80, 5, 99, 24), 5) << "the second cell's number in its corner";
}

TEST_F(PlaceholderBookTest, TheBookSpeaksItsLinesSoundsTonesAndBringsTheFont) {
    const placeholders::Book book{[](const std::string& sound) {
        return sound == "sfx/vid01a" ? std::string("Monyet dan Kura-kura.") : std::string();
    }};
    ASSERT_TRUE(placeholders::write(temp.path(), placeholders::kPage1, nullptr, &book));
    for (const char* sound : {"sfx/vid01a", "sfx/Shared/BS1", "sfx/Shared/01Kupu"})
        EXPECT_TRUE(ogg(temp.file(std::string(sound) + ".ogg"))) << sound;
    EXPECT_GT(std::filesystem::file_size(temp.file("sfx/vid01a.ogg")),
              std::filesystem::file_size(temp.file("sfx/Shared/01Kupu.ogg")))
        << "a spoken line lasts longer than a tone";
    EXPECT_TRUE(std::filesystem::exists(temp.file("fonts/Arial.ttf")));
}

TEST_F(PlaceholderBookTest, WithoutABookSoundsAreSilent) {
    ASSERT_TRUE(placeholders::write(temp.path(), placeholders::kPage1));
    EXPECT_EQ(std::filesystem::file_size(temp.file("sfx/vid01a.ogg")), 0u);
    EXPECT_FALSE(std::filesystem::exists(temp.file("fonts/Arial.ttf")));
}

}  // namespace
