// Labels under the resource root, frame pieces, texture packs and the textures of 3D
// sprites, meshes and particle systems.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Sprite3D.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/LumoRes.h"
#include "services/LumoUserData.h"
#include "tests/services/ServicesTest.h"
#include "tests/services/WrappersJavaTest.h"

namespace {

using eng::Rect;

// Fixture for LumoRes, whose settings are static. TearDown puts the mode and the double resources
// flag back, since either would change which files the next test loads.
class LumoResLabelsTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        eng::Director::getInstance()->reset();
        LumoUserData::init();
    }
    void TearDown() override {
        LumoRes::mode = 0;
        LumoRes::USING_DOUBLE_RESOURCES = false;
        eng::Director::getInstance()->reset();
        ServicesTest::TearDown();
    }
    // Writes a 256 by 128 picture and the list of its frames. The base is a path under the asset
    // root without extension. A failed ASSERT in here leaves only this helper, not the test that
    // called it.
    void pack(const std::string& base, const std::vector<fixtures::SheetFrame>& frames) {
        ASSERT_TRUE(fixtures::writePng(assets() + base + ".png", 256, 128));
        ASSERT_TRUE(fixtures::writeFile(assets() + base + ".plist", fixtures::sheetPlist(frames)));
    }
    void model(const std::string& path) {
        ASSERT_TRUE(fixtures::writeFile(assets() + path, fixtures::objModel({"m"})));
    }
    // The cache is one shared object, so the frames of a loaded pack are visible to all lookups by
    // name.
    static eng::SpriteFrameCache& frames() { return eng::SpriteFrameCache::getInstance(); }
};

TEST_F(LumoResLabelsTest, FontsLieUnderTheResourceRoot) {
    // The empty root shows that nothing is added, the other that it is put in front as it is. No
    // font file is written, since only the settings kept by the labels are compared.
    for (const std::string root : {"", "/data/Resources/"}) {
        LumoRes::respath = root;
        eng::Label* ttf = LumoRes::createLabelTTF("Halo", "fonts/Arial.ttf", 24, eng::Size(100, 40),
                                                  eng::TextHAlignment::CENTER, eng::TextVAlignment::BOTTOM);
        EXPECT_EQ(ttf->getTTFConfig().fontFilePath, root + "fonts/Arial.ttf");
        EXPECT_EQ(ttf->getString(), "Halo");
        EXPECT_EQ(ttf->getDimensions(), eng::Size(100, 40));
        EXPECT_EQ(ttf->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
        EXPECT_EQ(ttf->getVerticalAlignment(), eng::TextVAlignment::BOTTOM);

        // This form takes the path from the configuration, adds the root and leaves the size
        // alone; the last number is the line width.
        eng::Label* configured = LumoRes::createLabelTTF(eng::TTFConfig{"fonts/Arial.ttf", 30}, "Halo",
                                                         eng::TextHAlignment::RIGHT, 200);
        EXPECT_EQ(configured->getTTFConfig().fontFilePath, root + "fonts/Arial.ttf");
        EXPECT_FLOAT_EQ(configured->getTTFConfig().fontSize, 30);
        EXPECT_FLOAT_EQ(configured->getMaxLineWidth(), 200);

        // A system font gets the root too, as part of its font name.
        eng::Label* system = LumoRes::createLabelSystemFont("Halo", "fonts/Arial.ttf", 20, eng::Size(),
                                                            eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
        EXPECT_EQ(system->getSystemFontName(), root + "fonts/Arial.ttf");
    }
}

TEST_F(LumoResLabelsTest, TexturePacksLoadOnceInFrameModeOnly) {
    pack("tpack/menu", {{"ButtonHome.png", 100, 40, 60, 50}});
    LumoRes::loadTexturePack("menu");
    EXPECT_EQ(frames().count(), 0u) << "mode 0 does nothing";

    LumoRes::mode = 1;
    LumoRes::loadTexturePack("menu");
    ASSERT_TRUE(frames().isSpriteFramesWithFileLoaded("tpack/menu.plist"));
    // A pack already loaded is not read again.
    pack("tpack/menu", {{"Other.png", 0, 0, 1, 1}});
    // The file on disk now lists another frame, so finding the old one and not the new one proves
    // that it was not read again.
    LumoRes::loadTexturePack("menu");
    EXPECT_NE(frames().getSpriteFrameByName("ButtonHome.png"), nullptr);
    EXPECT_EQ(frames().getSpriteFrameByName("Other.png"), nullptr);

    // In sprite-frame mode pictures are the cached frames; full paths still read files.
    eng::Sprite* home = LumoRes::createSprite("ButtonHome.png", false);
    EXPECT_EQ(home->getTextureRect(), Rect(100, 40, 60, 50));
    EXPECT_EQ(LumoRes::createSprite("tpack/menu.png", true)->getContentSize(), eng::Size(256, 128));

    LumoRes::mode = 0;
    // Unloading is also ignored in mode 0, so a pack loaded in mode 1 stays until the mode is 1
    // again.
    LumoRes::unloadTexturePack("menu");
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("tpack/menu.plist"));
    LumoRes::mode = 1;
    LumoRes::unloadTexturePack("menu");
    // Unloading an unknown pack is allowed and logs nothing, as the last check confirms.
    LumoRes::unloadTexturePack("never-loaded");
    EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("tpack/menu.plist"));
    EXPECT_EQ(frames().count(), 0u);
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(LumoResLabelsTest, PackPathsTakeTheRootAndTheResolutionFolder) {
    stand_in::StandInJava java;
    // Without double resources the device code has no effect on the path. With them, code 1
    // selects "sd_res/" and code 2 "hd_res/", placed between the root and "tpack/".
    struct Case {
        bool doubleResources;
        int capability;
        const char* folder;
    } cases[] = {{false, 1, ""}, {true, 1, "sd_res/"}, {true, 2, "hd_res/"}};
    LumoRes::mode = 1;
    LumoRes::respath = assets();
    for (const auto& c : cases) {
        LumoRes::USING_DOUBLE_RESOURCES = c.doubleResources;
        java.intAnswers["getDeviceCapabilityCode"] = c.capability;
        const std::string base = std::string(c.folder) + "tpack/menu";
        pack(base, {{"f", 0, 0, 1, 1}});
        LumoRes::loadTexturePack("menu");
        EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded(assets() + base + ".plist")) << base;
        // Unloading builds the path again from the current settings, so they must be the same as
        // when the pack was loaded.
        LumoRes::unloadTexturePack("menu");
        EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded(assets() + base + ".plist")) << base;
    }
}

TEST_F(LumoResLabelsTest, AMissingPackIsReportedAndAskedForAllTheSame) {
    LumoRes::mode = 1;
    LumoRes::loadTexturePack("menu");
    EXPECT_TRUE(eng::Log::contains("HILANG tpack/menu"));
    // The missing file is reported first; the cache is still asked afterwards and adds its own
    // line.
    EXPECT_EQ(eng::Log::lines().front(), "HILANG tpack/menu");
    EXPECT_TRUE(eng::Log::contains("sheet tpack/menu.plist not loaded"));
    // The default is true, so the false must have been stored. It is kept under the scrambled name
    // only, which the next check shows by reading the plain one.
    EXPECT_FALSE(LumoUserData::LoadBoolData("assetLoaded", true));
    EXPECT_TRUE(eng::UserDefault::getInstance().getBoolForKey("assetLoaded", true)) << "scrambled, not plain";
}

TEST_F(LumoResLabelsTest, FramePiecesAreMeasuredFromTheFrame) {
    pack("tpack/menu", {{"ButtonHome.png", 100, 40, 60, 50}});
    ASSERT_TRUE(fixtures::writePng(assets() + "pic.png", 64, 64));
    LumoRes::mode = 1;
    LumoRes::loadTexturePack("menu");
    eng::SpriteFrame* piece = LumoRes::getSpriteFrameWithAdditionalRect("ButtonHome.png", Rect(10, 5, 20, 20));
    ASSERT_NE(piece, nullptr);
    // The piece is placed relative to its frame: 100 + 10 and 40 + 5 give (110, 45), while the
    // size is taken from the given rectangle.
    EXPECT_EQ(piece->getRect(), Rect(110, 45, 20, 20));
    EXPECT_EQ(piece->getTexture(), frames().getSpriteFrameByName("ButtonHome.png")->getTexture());
    EXPECT_EQ(frames().getSpriteFrameByName("ButtonHome.png")->getRect(), Rect(100, 40, 60, 50)) << "unchanged";
    // An unknown frame gives null, so callers have to check the result.
    EXPECT_EQ(LumoRes::getSpriteFrameWithAdditionalRect("Missing.png", Rect(0, 0, 1, 1)), nullptr);

    // In mode 0 the name is a picture file and the rectangle is used unchanged, with no frame
    // offset.
    LumoRes::mode = 0;
    eng::SpriteFrame* fromFile = LumoRes::getSpriteFrameWithAdditionalRect("pic.png", Rect(1, 2, 3, 4));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getRect(), Rect(1, 2, 3, 4));
    EXPECT_EQ(fromFile->getTexture()->getPixelsWide(), 64);
    // Mode 2 gives null although the file exists.
    LumoRes::mode = 2;
    EXPECT_EQ(LumoRes::getSpriteFrameWithAdditionalRect("pic.png", Rect(1, 2, 3, 4)), nullptr);
}

TEST_F(LumoResLabelsTest, ModelsAndTheirTexturesFollowTheFolderRules) {
    stand_in::StandInJava java;
    java.intAnswers["getDeviceCapabilityCode"] = 2;
    LumoRes::USING_DOUBLE_RESOURCES = true;
    model("box.obj");
    model("hd_res/box.obj");
    // The two pictures differ in width, 8 and 32, so the width tells which of them was loaded.
    ASSERT_TRUE(fixtures::writePng(assets() + "wood.png", 8, 8));
    ASSERT_TRUE(fixtures::writePng(assets() + "hd_res/wood.png", 32, 32));

    // True takes the path as it is; false adds the resolution folder.
    eng::Sprite3D* full = LumoRes::createSprite3D("box.obj", true);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getModelPath(), "box.obj");
    eng::Sprite3D* scaled = LumoRes::createSprite3D("box.obj", false);
    EXPECT_EQ(scaled->getModelPath(), "hd_res/box.obj");
    // Loads another model into an existing sprite. The flags are swapped against the creation
    // above, so both paths have to change.
    LumoRes::initSprite3D(scaled, "box.obj", true);
    EXPECT_EQ(scaled->getModelPath(), "box.obj");
    LumoRes::initSprite3D(full, "box.obj", false);
    EXPECT_EQ(full->getModelPath(), "hd_res/box.obj");

    // Textures have no such flag: for a sprite as well as for a single mesh the name gets the
    // folder, hence 32 and not 8.
    LumoRes::setSprite3DTexture(full, "wood.png");
    EXPECT_EQ(full->getTexture()->getPixelsWide(), 32);
    LumoRes::setMeshTexture(scaled->getMeshByIndex(0), "wood.png");
    EXPECT_EQ(scaled->getTexture()->getPixelsWide(), 32);
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(LumoResLabelsTest, AMissingModelIsLoggedAndFlaggedPlainly) {
    EXPECT_EQ(LumoRes::createSprite3D("ghost.obj", false), nullptr);
    EXPECT_EQ(eng::Log::lines().front(), "HILANG ghost.obj");
    // Unlike a missing pack, a missing model shows in the plain entry too, and both ways of
    // reading give false.
    EXPECT_FALSE(eng::UserDefault::getInstance().getBoolForKey("assetLoaded", true));
    EXPECT_FALSE(LumoUserData::LoadBoolData("assetLoaded", true));
}

TEST_F(LumoResLabelsTest, ParticlesTakeAFramePartOrAPicture) {
    pack("tpack/fx", {{"spark.png", 20, 30, 8, 8}});
    ASSERT_TRUE(fixtures::writePng(assets() + "gfx/spark.png", 16, 16));
    ASSERT_TRUE(fixtures::writePng(assets() + "fx/dot.png", 4, 4));
    eng::ParticleSystemQuad* system = eng::ParticleSystemQuad::create();

    // In mode 0 a bare name is looked for in the "gfx/" folder; with true the path is used as
    // given.
    LumoRes::setParticleTexture(system, "spark.png", false);
    EXPECT_EQ(system->getTextureRect(), Rect(0, 0, 16, 16));
    LumoRes::setParticleTexture(system, "fx/dot.png", true);
    EXPECT_EQ(system->getTextureRect(), Rect(0, 0, 4, 4));

    LumoRes::mode = 1;
    LumoRes::loadTexturePack("fx");
    LumoRes::setParticleTexture(system, "spark.png", false);
    // In mode 1 the name is a frame, so the system gets the whole sheet as texture and only the
    // frame's part as its rectangle.
    EXPECT_EQ(system->getTextureRect(), Rect(20, 30, 8, 8));
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 256);
    LumoRes::setParticleTexture(system, "fx/dot.png", true);
    EXPECT_EQ(system->getTextureRect(), Rect(0, 0, 4, 4));
    // An unknown frame is logged and the system keeps the picture it had, here the 4 by 4 one.
    LumoRes::setParticleTexture(system, "nothing.png", false);
    EXPECT_EQ(system->getTextureRect(), Rect(0, 0, 4, 4));
    EXPECT_TRUE(eng::Log::contains("no frame nothing.png"));

    // In mode 2 a name has no effect, even though its frame is still loaded.
    LumoRes::mode = 2;
    LumoRes::setParticleTexture(system, "spark.png", false);
    EXPECT_EQ(system->getTextureRect(), Rect(0, 0, 4, 4));
}

}  // namespace
