/*
 * Loads small pictures, written for each test into a temporary asset root, and checks the sprites,
 * frames and cached textures made from them. The fixture's png() writes a file and returns its
 * relative name, which the code under test then finds through the search path. Sprites and frames
 * made from a file share their textures through the one TextureCache, so tests that look up keys
 * or count entries need the empty cache the fixture starts them with. The cache tests cover
 * identity, removal, the size limit and late decoding.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/SpriteTestFixture.h"

using eng::Rect;
using eng::Size;
using eng::Sprite;
using eng::SpriteFrame;
using eng::TextureCache;

namespace {

class SpriteTest : public test::PictureTest {};

TEST_F(SpriteTest, FromAFileTakesThePicturesPixelSize) {
    fixtures::writeJpeg(assets.file("gfx/wide.jpg"), 64, 32);
    struct Case {
        std::string file;
        // png() runs while this table is built, so the file exists before the loop starts. The
        // third case loads the same picture again by its full path.
        Size size;
    } cases[] = {{png("gfx/tall.png", 80, 120), {80, 120}},
                 {"gfx/wide.jpg", {64, 32}},
                 {assets.file("gfx/tall.png"), {80, 120}}};
    for (const auto& c : cases) {
        Sprite* sprite = Sprite::create(c.file);
        ASSERT_NE(sprite, nullptr) << c.file;
        EXPECT_EQ(sprite->getContentSize(), c.size) << c.file;
        EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, c.size.width, c.size.height)) << c.file;
        EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    }
}

TEST_F(SpriteTest, AFileThatIsMissingNoPictureOrTooLargeGivesNoSpriteAndOneLogLine) {
    fixtures::writeFile(assets.file("gfx/notes.png"), "not a picture");
    // Larger than the largest texture: refused before its pixels could be decoded.
    fixtures::writePngHeader(assets.file("gfx/huge.png"), 20000, 20000);
    // One side is a single pixel over the limit while the other is 1, so the limit holds for each
    // side, not for the area.
    fixtures::writePngHeader(assets.file("gfx/tall.png"), 1, eng::Texture2D::kLargestSide + 1);
    for (const char* file : {"gfx/missing.png", "gfx/notes.png", "gfx/huge.png", "gfx/tall.png"}) {
        // Cleared for each file, so the two lines counted below come from this file alone: one
        // from Sprite::create and one from SpriteFrame::create.
        eng::Log::clear();
        EXPECT_EQ(Sprite::create(file), nullptr) << file;
        EXPECT_EQ(SpriteFrame::create(file, Rect(0, 0, 1, 1)), nullptr) << file;
        EXPECT_EQ(eng::Log::lines().size(), 2u) << file;  // one per attempt
        EXPECT_TRUE(eng::Log::contains(file));
    }
}

TEST_F(SpriteTest, EmptySpriteHasNoTextureAndNoSize) {
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    // A null frame or texture gives no sprite at all, unlike create() without arguments, which
    // gives an empty one.
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, FrameRectanglesCountFromThePicturesTopLeft) {
    // The fixture's pixel (x, y) is (x, y, 128) with y counted from the top row.
    SpriteFrame* second = SpriteFrame::create(png("sheet.png", 218, 80), Rect(109, 0, 109, 80));
    ASSERT_NE(second, nullptr);
    eng::Texture2D* texture = second->getTexture();
    const Rect r = second->getRect();
    EXPECT_EQ(texture->pixelAt(int(r.origin.x), int(r.origin.y)), (eng::Color4B{109, 0, 128, 255}));
    // The far edges lie just outside the frame: getMaxX() is 109 + 109 = 218, so the last column
    // inside is 217, and the last row is 79.
    EXPECT_EQ(texture->pixelAt(int(r.getMaxX()) - 1, int(r.getMaxY()) - 1), (eng::Color4B{217, 79, 128, 255}));

    Sprite* sprite = Sprite::createWithSpriteFrame(second);
    EXPECT_EQ(sprite->getContentSize(), Size(109, 80));
    // The sprite hands back the very frame it was given, so callers can compare frames by pointer.
    EXPECT_EQ(sprite->getSpriteFrame(), second);
    // The new frame lies on the same texture, so only the size follows it.
    sprite->setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 50, 40)));
    EXPECT_EQ(sprite->getContentSize(), Size(50, 40));
    EXPECT_EQ(sprite->getTexture(), texture);
}

TEST_F(SpriteTest, ReInitFromAFileChangesOnlyThePicture) {
    Sprite* icon = Sprite::create(png("icon1.png", 40, 40));
    icon->setPosition(70, 85);
    icon->setScale(0.65f);
    icon->setColor(eng::Color3B::GRAY);
    ASSERT_TRUE(icon->initWithFile(png("icon2.png", 60, 30)));
    EXPECT_EQ(icon->getContentSize(), Size(60, 30));
    EXPECT_EQ(icon->getPosition(), eng::Vec2(70, 85));
    EXPECT_EQ(icon->getScale(), 0.65f);
    EXPECT_EQ(icon->getColor(), eng::Color3B::GRAY);

    // No icon3.png was written. A failed load must leave the sprite with the picture it had.
    EXPECT_FALSE(icon->initWithFile("icon3.png"));
    EXPECT_EQ(icon->getContentSize(), Size(60, 30));
    EXPECT_EQ(icon->getTexture(), TextureCache::getInstance().getTextureForKey("icon2.png"));
}

TEST_F(SpriteTest, FlipsAreOffUntilSet) {
    Sprite* sprite = Sprite::create(png("a.png", 4, 4));
    EXPECT_FALSE(sprite->isFlippedX());
    sprite->setFlippedX(true);
    EXPECT_TRUE(sprite->isFlippedX());
}

class TextureCacheTest : public test::PictureTest {};

TEST_F(TextureCacheTest, GivesTheSameTextureForTheSamePicture) {
    auto& cache = TextureCache::getInstance();
    eng::Texture2D* star = cache.addImage(png("gfx/star.png", 32, 16));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(cache.addImage("gfx/star.png"), star);
    // The relative name and the full path lead to one entry. The count of 2 below confirms it:
    // star and moon.
    EXPECT_EQ(cache.addImage(assets.file("gfx/star.png")), star);
    EXPECT_EQ(cache.getTextureForKey("gfx/star.png"), star);
    EXPECT_NE(cache.addImage(png("gfx/moon.png", 8, 8)), star);
    EXPECT_EQ(cache.count(), 2u);
}

TEST_F(TextureCacheTest, RemovingLetsHoldersKeepTheirTextureAndTheNextAddLoadsAgain) {
    auto& cache = TextureCache::getInstance();
    eng::Texture2D* star = cache.addImage(png("star.png", 32, 16));
    eng::RefPtr<Sprite> sprite(Sprite::createWithTexture(star));
    eng::Texture2D* cached = cache.addImage("star.png");
    // Taken before the removal, because the cache gives up its own reference there and the lines
    // below still read the texture.
    eng::RefPtr<eng::Texture2D> held(cached);
    cache.removeTexture(cached);
    EXPECT_EQ(cache.getTextureForKey("star.png"), nullptr);
    EXPECT_EQ(held->getPixelsWide(), 32);
    EXPECT_NE(cache.addImage("star.png"), nullptr);
    EXPECT_EQ(sprite->getTexture(), star);
    EXPECT_EQ(star->getContentSize(), Size(32, 16));
}

TEST_F(TextureCacheTest, TheLargestTextureIsTheRenderersWhereItSays) {
    auto& cache = TextureCache::getInstance();
    // A header is enough here, since adding a picture does not decode its pixels.
    fixtures::writePngHeader(assets.file("edge.png"), eng::Texture2D::kLargestSide, 64);
    cache.setLargestSide(32);
    EXPECT_NE(cache.addImage(png("small.png", 32, 8)), nullptr);
    EXPECT_EQ(cache.addImage(png("wide.png", 33, 8)), nullptr);
    EXPECT_EQ(cache.addImage("edge.png"), nullptr);
    // Zero puts the built-in limit back. The limit is inclusive: 32 passed under 32, 33 did not,
    // and a side of exactly kLargestSide passes below.
    cache.setLargestSide(0);
    EXPECT_EQ(cache.largestSide(), eng::Texture2D::kLargestSide);
    // Refused a moment ago under the smaller limit, so a refusal is not remembered.
    EXPECT_NE(cache.addImage("wide.png"), nullptr);
    EXPECT_NE(cache.addImage("edge.png"), nullptr);
}

TEST_F(TextureCacheTest, ReadsOnlyTheHeaderUntilPixelsAreWanted) {
    eng::Texture2D* texture = TextureCache::getInstance().addImage(png("big.png", 300, 200));
    EXPECT_EQ(texture->getPixelsWide(), 300);
    EXPECT_EQ(texture->getPixelsHigh(), 200);
    EXPECT_FALSE(texture->isDecoded());
    // Asking for the image is what decodes it, so the check that it is undecoded has to come
    // first. A null image stops the test before it is dereferenced.
    ASSERT_NE(texture->getImage(), nullptr);
    EXPECT_TRUE(texture->isDecoded());
    EXPECT_EQ(texture->getImage()->width, 300);
}

}  // namespace
