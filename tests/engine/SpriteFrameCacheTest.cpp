// Sprite sheets: frames by name from a property list, sheets added and removed by file.
#include "engine/nodes/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/SpriteTestFixture.h"

namespace {

using eng::Rect;
using eng::SpriteFrameCache;

class SpriteFrameCacheTest : public test::PictureTest {
protected:
    // One cache serves the whole process. The exact counts expected in the tests below need it to
    // be empty when each test begins.
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    // Writes only the property list. The picture is written separately with png(), so a test can
    // pair a good list with a picture that does not exist.
    void sheet(const std::string& plist, const std::vector<fixtures::SheetFrame>& frames) {
        fixtures::writeFile(assets.file(plist), fixtures::sheetPlist(frames));
    }
};

TEST_F(SpriteFrameCacheTest, FramesComeByNameWithTheirRectangles) {
    png("tpack/menu.png", 256, 128);
    // Each entry is a name, then x, y, width and height in the sheet: ButtonHome.png starts at
    // (100, 40) and is 60 x 50.
    sheet("tpack/menu.plist", {{"ButtonHome.png", 100, 40, 60, 50}, {"Star.png", 0, 0, 16, 16}});
    ASSERT_TRUE(cache.addSpriteFramesWithFile("tpack/menu.plist", "tpack/menu.png"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("tpack/menu.plist"));
    eng::SpriteFrame* home = cache.getSpriteFrameByName("ButtonHome.png");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getRect(), Rect(100, 40, 60, 50));
    EXPECT_EQ(home->getTexture()->getPixelsWide(), 256);
    // Frames of one sheet share a single texture and differ only in their rectangles.
    EXPECT_EQ(cache.getSpriteFrameByName("Star.png")->getTexture(), home->getTexture());
    EXPECT_EQ(cache.getSpriteFrameByName("Missing.png"), nullptr);

    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(home);
    // The sprite takes its size from the frame's rectangle, not from the 256 x 128 sheet behind
    // it.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(60, 50));
}

TEST_F(SpriteFrameCacheTest, SheetsAreRemovedByFileLeavingOthersFrames) {
    png("a.png", 64, 64);
    png("b.png", 64, 64);
    sheet("a.plist", {{"one", 0, 0, 8, 8}, {"shared", 0, 0, 4, 4}});
    // "shared" is in both lists with different rectangles, so the rectangle found shows which
    // sheet's entry won.
    sheet("b.plist", {{"two", 8, 8, 8, 8}, {"shared", 8, 8, 2, 2}});
    cache.addSpriteFramesWithFile("a.plist", "a.png");
    cache.addSpriteFramesWithFile("b.plist", "b.png");
    EXPECT_EQ(cache.getSpriteFrameByName("shared")->getRect(), Rect(8, 8, 2, 2)) << "the later sheet's";

    // Removing a.plist takes "one" but must not take "shared", although a.plist lists that name
    // too: the entry now belongs to b.plist. That leaves "two" and "shared", the count of 2
    // checked at the end.
    cache.removeSpriteFramesFromFile("a.plist");
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("a.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("one"), nullptr);
    EXPECT_NE(cache.getSpriteFrameByName("shared"), nullptr);
    EXPECT_NE(cache.getSpriteFrameByName("two"), nullptr);
    // Removing a file that was never added changes nothing.
    cache.removeSpriteFramesFromFile("never-loaded.plist");
    EXPECT_EQ(cache.count(), 2u);
}

TEST_F(SpriteFrameCacheTest, AFrameOutlivesItsSheetWhileHeld) {
    png("a.png", 64, 64);
    sheet("a.plist", {{"one", 1, 2, 3, 4}});
    cache.addSpriteFramesWithFile("a.plist", "a.png");
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(cache.getSpriteFrameByName("one"));
    // This reference keeps the sprite alive until the release at the end. The sprite in turn has
    // to keep its frame and texture alive, because both caches are emptied next.
    sprite->retain();
    cache.removeSpriteFrames();
    eng::TextureCache::getInstance().removeAllTextures();
    EXPECT_EQ(sprite->getTextureRect(), Rect(1, 2, 3, 4));
    EXPECT_EQ(sprite->getTexture()->getPixelsHigh(), 64);
    sprite->release();
}

TEST_F(SpriteFrameCacheTest, BrokenSheetsAddNothingAndSayWhy) {
    png("a.png", 64, 64);
    // Three ways for a list to be unusable: cut off in the middle of the XML, well formed but
    // without a frames entry, and with a rectangle of two numbers instead of four.
    fixtures::writeFile(assets.file("bad.plist"), "<plist><dict><key>frames</key><dict><key>x</key>");
    fixtures::writeFile(assets.file("noframes.plist"), "<plist><dict><key>metadata</key><dict/></dict></plist>");
    fixtures::writeFile(assets.file("norect.plist"),
                        "<plist><dict><key>frames</key><dict><key>x</key><dict><key>frame</key>"
                        "<string>{{1,2}}</string></dict></dict></dict></plist>");
    // The list itself is fine here, so its case fails only because of the missing picture.
    sheet("good.plist", {{"one", 0, 0, 8, 8}});
    struct Case {
        const char* plist;
        const char* texture;
        size_t lines = 1;
    } cases[] = {{"missing.plist", "a.png"},
                 {"bad.plist", "a.png"},
                 {"noframes.plist", "a.png"},
                 {"norect.plist", "a.png"},
                 {"good.plist", "missing.png", 2}};  // the texture cache's line too
    for (const auto& c : cases) {
        // Clearing before each case makes the line count below belong to that case alone.
        eng::Log::clear();
        EXPECT_FALSE(cache.addSpriteFramesWithFile(c.plist, c.texture)) << c.plist;
        EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(c.plist)) << c.plist;
        EXPECT_TRUE(eng::Log::contains(std::string("sheet ") + c.plist + " not loaded")) << c.plist;
        EXPECT_EQ(eng::Log::lines().size(), c.lines) << c.plist;
    }
    // Even good.plist leaves nothing behind: its frame "one" is not added when the texture cannot
    // be loaded.
    EXPECT_EQ(cache.count(), 0u);
}

}  // namespace
