/*
 * Checks how LumoRes finds a picture and builds sprites and buttons from it. The fixture gives
 * each test an empty asset folder and store; a test writes small PNG files of known size, calls
 * LumoRes and recognises the picture that was used by its size. A missing picture is followed
 * through its log line and the stored assetLoaded flag. Buttons are judged by the colour, scale,
 * position and size of their three images. The settings of LumoRes are static, so they are put
 * back after every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "services/LumoRes.h"
#include "services/LumoUserData.h"
#include "tests/services/WrappersJavaTest.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

using eng::Color3B;
using eng::Size;
using eng::Sprite;
using eng::Vec2;

// Keeps the pictures and the store in two separate temporary folders, so that nothing written by
// the store can be taken for an asset.
class Pictures : public test::EngineTest {
protected:
    // The writable path is set before the store is loaded, so that it works in this test's folder.
    // The log is cleared last, which lets a test demand that it is empty.
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::getInstance().setSearchPath(assets());
        eng::FileUtils::getInstance().setWritablePath(data.path());
        eng::UserDefault::reload();
        LumoUserData::init();
        eng::Log::clear();
    }
    // Undoes what a test may have changed in LumoRes. The texture cache is emptied too, because
    // many tests use the same names and a cached picture could hide a missing file.
    void TearDown() override {
        LumoRes::respath.clear();
        LumoRes::mode = 0;
        LumoRes::USING_DOUBLE_RESOURCES = false;
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPath("");
        eng::FileUtils::getInstance().setWritablePath("");
        eng::UserDefault::reload();
        EngineTest::TearDown();
    }

    std::string assets() const { return assetDir.path(); }
    void picture(const std::string& path, int width = 100, int height = 50) const {
        ASSERT_TRUE(fixtures::writePng(assets() + path, width, height));
    }
    // Compares whole lines, so a path with something extra before or after it is not counted. The
    // comparison adds 0 or 1.
    static size_t logCount(const std::string& line) {
        size_t count = 0;
        for (const std::string& l : eng::Log::lines()) count += l == line;
        return count;
    }
    // Falls back to true when nothing is stored, so false means that the loss of a picture was
    // written down.
    static bool assetFlag() { return LumoUserData::LoadBoolData("assetLoaded", true); }

    fixtures::TempDir assetDir;
    fixtures::TempDir data;
};

// One row of the path table: the settings and arguments that go in, and the one place where the
// picture is then put.
struct PathCase {
    const char* label;
    const char* name;
    bool isFullPath;
    const char* root;  // under the asset folder; empty for none
    bool doubleResources;
    int capabilityCode;
    const char* file;  // where the picture is read, under the asset folder
};

class PathRule : public Pictures, public ::testing::WithParamInterface<PathCase> {};

// The path is built as root, resolution folder, "gfx/" unless the name is a full path, then the
// name. With root "pack/", double resources and code 1, "ButtonHome.png" is read from
// "pack/sd_res/gfx/ButtonHome.png". It is the one picture on disk, so a path built in another
// order finds nothing.
TEST_P(PathRule, ReadsThePictureWhereTheRuleSays) {
    const PathCase& c = GetParam();
    picture(c.file, 30, 20);
    // An empty root is left unset, and the relative path is then found through the search path.
    if (*c.root) LumoRes::respath = assets() + c.root;
    LumoRes::USING_DOUBLE_RESOURCES = c.doubleResources;
    // Answers the capability question for as long as it lives, so it has to exist before the
    // sprite is made.
    stand_in::StandInJava java;
    java.intAnswers["getDeviceCapabilityCode"] = c.capabilityCode;

    Sprite* sprite = LumoRes::createSprite(c.name, c.isFullPath);

    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    // The text after the check is evaluated on failure alone, when the log has a first line;
    // front() of an empty log would be invalid.
    EXPECT_TRUE(eng::Log::lines().empty()) << eng::Log::lines().front();
}

// The device code matters with double resources on: 1 picks sd_res, while 0 and 2 pick hd_res.
INSTANTIATE_TEST_SUITE_P(
    Table, PathRule,
    ::testing::Values(
        PathCase{"BareName", "SceneRead01/Background.png", false, "", false, 0, "gfx/SceneRead01/Background.png"},
        PathCase{"FullPath", "gfx/SceneRead01/KupuKupu.png", true, "", false, 0, "gfx/SceneRead01/KupuKupu.png"},
        PathCase{"Root", "ButtonHome.png", false, "pack/", false, 0, "pack/gfx/ButtonHome.png"},
        PathCase{"RootFullPath", "ButtonHome.png", true, "pack/", false, 0, "pack/ButtonHome.png"},
        PathCase{"LowResolution", "ButtonHome.png", false, "", true, 1, "sd_res/gfx/ButtonHome.png"},
        PathCase{"HighResolution", "ButtonHome.png", false, "", true, 0, "hd_res/gfx/ButtonHome.png"},
        PathCase{"OtherCode", "ButtonHome.png", false, "", true, 2, "hd_res/gfx/ButtonHome.png"},
        PathCase{"RootThenResolution", "ButtonHome.png", false, "pack/", true, 1, "pack/sd_res/gfx/ButtonHome.png"},
        PathCase{"ResolutionFullPath", "x/ButtonHome.png", true, "", true, 1, "sd_res/x/ButtonHome.png"}),
    test::NamedBy<&PathCase::label>());

// An empty sprite is a real object with no texture and a size of zero, so callers can place it
// without asking for null.
void expectEmpty(const Sprite* sprite) {
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
}

TEST_F(Pictures, MissingPictureIsLoggedFlaggedAndEmpty) {
    expectEmpty(LumoRes::createSprite("ButtonHome.png", false));
    EXPECT_EQ(logCount("HILANG gfx/ButtonHome.png"), 1u);
    EXPECT_FALSE(assetFlag());
}

TEST_F(Pictures, MissingPictureLogsItsFullPath) {
    // With a root set, the log names the path including the root, which shows where the picture
    // was looked for.
    LumoRes::respath = assets() + "pack/";
    expectEmpty(LumoRes::createSprite("ButtonHome.png", false));
    EXPECT_EQ(logCount("HILANG " + assets() + "pack/gfx/ButtonHome.png"), 1u);
}

TEST_F(Pictures, PresentPictureLeavesTheFlagAlone) {
    picture("gfx/ButtonHome.png");
    LumoRes::createSprite("ButtonHome.png", false);
    EXPECT_TRUE(assetFlag());
}

TEST_F(Pictures, MissingPictureBeforeTheStoreIsReadyStillGivesASprite) {
    // Emptying the store makes it count as not set up. The flag then cannot be saved; that is
    // logged, and the caller still gets its sprite.
    LumoUserData::_raw.clear();
    expectEmpty(LumoRes::createSprite("ButtonHome.png", false));
    EXPECT_EQ(logCount("HILANG gfx/ButtonHome.png"), 1u);
    EXPECT_TRUE(eng::Log::contains("assetLoaded not stored: Belum di init"));
}

TEST_F(Pictures, UnknownModeGivesAnEmptySpriteWithoutALog) {
    picture("gfx/ButtonHome.png");
    // Mode 2 builds no path, even though the picture is there. This is not treated as a missing
    // asset, so the log and the flag stay untouched.
    LumoRes::mode = 2;
    expectEmpty(LumoRes::createSprite("ButtonHome.png", false));
    EXPECT_TRUE(eng::Log::lines().empty());
    EXPECT_TRUE(assetFlag());
}

TEST_F(Pictures, InitSpriteChangesThePictureOnly) {
    picture("gfx/Small.png", 10, 10);
    picture("gfx/Large.png", 30, 20);
    Sprite* sprite = LumoRes::createSprite("Small.png", false);
    sprite->setPosition(40, 50);

    LumoRes::initSprite(sprite, "Large.png", false);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getPosition(), Vec2(40, 50));

    // None of these calls may change the sprite: a missing picture, an unknown mode and a null
    // sprite. Unlike createSprite, a missing picture here is neither logged nor flagged, and the
    // old picture stays.
    LumoRes::initSprite(sprite, "Missing.png", false);
    LumoRes::mode = 2;
    LumoRes::initSprite(sprite, "Small.png", false);
    LumoRes::initSprite(nullptr, "Small.png", false);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_FALSE(eng::Log::contains("HILANG"));
    EXPECT_TRUE(assetFlag());
}

// A row of the position table. The offsets follow from the 0.9 scale of the pressed image: a 100 x
// 50 picture shrinks to 90 x 45 and leaves 10 x 5 to share out.
struct PositionCase {
    int posType;
    Vec2 offset;  // of the pressed image of a 100 x 50 picture
};

class PressedPosition : public Pictures, public ::testing::WithParamInterface<PositionCase> {};

// Type 0 centres the small image with half of the room, (5, 2.5). Types 1 to 8 go round the edges,
// so 3 gives (10, 2.5). The button must apply the same offset that getButtonPosition returns.
TEST_P(PressedPosition, PlacesTheSmallImageAgainstItsEdge) {
    const PositionCase& c = GetParam();
    picture("gfx/Button.png", 100, 50);
    const Vec2 offset = LumoRes::getButtonPosition(LumoRes::createSprite("Button.png", false), c.posType);
    EXPECT_NEAR(offset.x, c.offset.x, 1e-4f);
    EXPECT_NEAR(offset.y, c.offset.y, 1e-4f);

    eng::MenuItemSprite* button = LumoRes::createButton("Button.png", c.posType, false);
    const Vec2 placed = button->getSelectedImage()->getPosition();
    EXPECT_NEAR(placed.x, c.offset.x, 1e-4f);
    EXPECT_NEAR(placed.y, c.offset.y, 1e-4f);
}

// The value -1 shows that a type outside the table is placed like type 8.
INSTANTIATE_TEST_SUITE_P(Table, PressedPosition,
                         ::testing::Values(PositionCase{0, {5, 2.5f}}, PositionCase{1, {5, 5}},
                                           PositionCase{2, {10, 5}}, PositionCase{3, {10, 2.5f}},
                                           PositionCase{4, {10, 0}}, PositionCase{5, {5, 0}}, PositionCase{6, {0, 0}},
                                           PositionCase{7, {0, 2.5f}}, PositionCase{8, {0, 5}},
                                           PositionCase{-1, {0, 5}}),
                         [](const auto& p) { return test::caseName("posType ", p.param.posType); });

TEST_F(Pictures, ButtonPositionOfNoSpriteIsZero) { EXPECT_EQ(LumoRes::getButtonPosition(nullptr, 3), Vec2()); }

// How one image of a button looks.
struct Look {
    Color3B color;
    float scale;
    Vec2 position;
    Size size;
};

// The trace adds the name of the image to a failure, as the same checks run for three images of
// one button.
void expectLook(const eng::Node* image, const Look& look, const char* which) {
    SCOPED_TRACE(which);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getColor(), look.color);
    EXPECT_FLOAT_EQ(image->getScaleX(), look.scale);
    EXPECT_FLOAT_EQ(image->getScaleY(), look.scale);
    EXPECT_NEAR(image->getPosition().x, look.position.x, 1e-4f);
    EXPECT_NEAR(image->getPosition().y, look.position.y, 1e-4f);
    EXPECT_EQ(image->getContentSize(), look.size);
}

const Look kPlain{Color3B::WHITE, 1, {0, 0}, {100, 50}};
// The position is the one for type 0; tests that compare with this look must build their button
// with that type.
const Look kPressed{Color3B::GRAY, 0.9f, {5, 2.5f}, {100, 50}};
const Look kGrey{Color3B::GRAY, 1, {0, 0}, {100, 50}};
// The size 60 x 40 belongs to Off.png, which tells it apart from Button.png with 100 x 50.
const Look kDisabledPlain{Color3B::WHITE, 1, {0, 0}, {60, 40}};
const Look kDisabledGrey{Color3B::GRAY, 1, {0, 0}, {60, 40}};

// The button takes the size of its normal image before scaling, so it stays 100 x 50 even when
// that image is shown at 0.9.
void expectLooks(const eng::MenuItemSprite* button, const Look& normal, const Look& selected, const Look& disabled) {
    ASSERT_NE(button, nullptr);
    expectLook(button->getNormalImage(), normal, "normal");
    expectLook(button->getSelectedImage(), selected, "selected");
    expectLook(button->getDisabledImage(), disabled, "disabled");
    EXPECT_EQ(button->getContentSize(), normal.size);
}

class Buttons : public Pictures {
protected:
    void SetUp() override {
        Pictures::SetUp();
        picture("gfx/Button.png", 100, 50);
        picture("gfx/Off.png", 60, 40);
    }

    int presses = 0;
    // The callback holds this fixture, so a button must not be activated after its test has ended.
    eng::MenuItem::Callback count() {
        return [this](eng::Ref*) { ++presses; };
    }
};

TEST_F(Buttons, OnePictureButtonPressesGreyAndSmall) {
    expectLooks(LumoRes::createButton("Button.png", count(), 0, false), kPlain, kPressed, kGrey);
    // The form without a callback must look the same; that it can be activated is checked with the
    // taps.
    expectLooks(LumoRes::createButton("Button.png", 0, false), kPlain, kPressed, kGrey);
}

TEST_F(Buttons, DisabledPictureButton) {
    expectLooks(LumoRes::createButton("Button.png", "Off.png", count(), 0, false, false), kPlain, kPressed,
                kDisabledGrey);
}

// With the last argument true the looks swap: the normal image is small and grey, the selected one
// plain, and the disabled one loses its grey.
TEST_F(Buttons, PressNormalPutsThePressedLookOnTheNormalImage) {
    expectLooks(LumoRes::createButton("Button.png", "Off.png", count(), 0, false, true), kPressed, kPlain,
                kDisabledPlain);
}

TEST_F(Buttons, ThreePictureButtonHasNoPressedLook) {
    picture("gfx/On.png", 80, 30);
    // Type 3 would move a pressed image to (10, 2.5). With a picture of its own the selected image
    // stays at (0, 0) and unscaled.
    eng::MenuItemSprite* button = LumoRes::createButton("Button.png", "On.png", "Off.png", count(), 3, false);
    expectLooks(button, kPlain, {Color3B::WHITE, 1, {0, 0}, {80, 30}}, kDisabledPlain);
}

TEST_F(Buttons, FullPathButtons) {
    picture("menu/Play.png", 100, 50);
    expectLooks(LumoRes::createButton("menu/Play.png", count(), 0, true), kPlain, kPressed, kGrey);
    // The 1 converts to true, so this is the form without a callback with a full path.
    expectLooks(LumoRes::createButton("menu/Play.png", 0, 1), kPlain, kPressed, kGrey);
}

// Differs from createButton, which greys the disabled image when it has one picture. The
// activation proves that the new callback replaced the missing one.
TEST_F(Buttons, InitButtonFromOnePictureLeavesTheDisabledImagePlain) {
    eng::MenuItemSprite* button = LumoRes::createButton("Off.png", 0, false);
    LumoRes::initButton(button, "Button.png", count(), 0, false);
    expectLooks(button, kPlain, kPressed, kPlain);
    button->activate();
    EXPECT_EQ(presses, 1);
}

TEST_F(Buttons, InitButtonAsTheFactoryDoes) {
    eng::MenuItemSprite* button = LumoRes::createButton("Off.png", 0, false);
    LumoRes::initButton(button, "Button.png", "Off.png", count(), 0, false, false);
    expectLooks(button, kPlain, kPressed, kDisabledGrey);
    // The same button is set up a second time, so grey, scale and offset from the first round must
    // not remain on images that are now plain.
    LumoRes::initButton(button, "Button.png", "Off.png", count(), 0, false, true);
    expectLooks(button, kPressed, kPlain, kDisabledPlain);
    LumoRes::initButton(nullptr, "Button.png", count(), 0, false);
}

TEST_F(Buttons, MissingPictureIsReportedForEachImage) {
    eng::MenuItemSprite* button = LumoRes::createButton("ButtonHome.png", count(), 0, false);
    // The three images are each made from the file, so one missing picture gives three lines.
    EXPECT_EQ(logCount("HILANG gfx/ButtonHome.png"), 3u);
    EXPECT_EQ(button->getContentSize(), Size());
    EXPECT_FALSE(assetFlag());
}

TEST_F(Buttons, TapShowsThePressedLookAndRunsTheCallbackOnRelease) {
    eng::MenuItemSprite* button = LumoRes::createButton("Button.png", count(), 0, false);
    button->setPosition(200, 100);
    eng::Menu* menu = eng::Menu::create({button});
    // With the menu at the origin, the button's position is also the place to touch.
    menu->setPosition(0, 0);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(menu);
    runScene(scene);

    touchDown({200, 100});
    EXPECT_TRUE(button->getSelectedImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
    // Pressing changes the image; the callback waits for the release.
    EXPECT_EQ(presses, 0);
    touchUp({200, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->getNormalImage()->isVisible());

    // A button made without a callback can be activated without harm, and the count stays at 1.
    LumoRes::createButton("Button.png", 0, false)->activate();
    EXPECT_EQ(presses, 1);
}

}  // namespace
