// 3D sprites from Wavefront OBJ models: one mesh per object, textures set, nothing drawn.
#include "engine/nodes/Sprite3D.h"

#include "engine/base/Log.h"
#include "tests/engine/SpriteTestFixture.h"

namespace {

using eng::Sprite3D;

class Sprite3DTest : public test::PictureTest {};

TEST_F(Sprite3DTest, AModelGivesOneMeshPerObject) {
    fixtures::writeFile(assets.file("models/box.obj"), fixtures::objModel({"lid", "base"}));
    Sprite3D* sprite = Sprite3D::create("models/box.obj");
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->getMeshByIndex(0), nullptr);
    EXPECT_NE(sprite->getMeshByIndex(1), nullptr);
    // An index past the last mesh gives null, which is how these tests find the number of meshes.
    EXPECT_EQ(sprite->getMeshByIndex(2), nullptr);
}

TEST_F(Sprite3DTest, TexturesGoToEveryMeshOrOne) {
    fixtures::writeFile(assets.file("box.obj"), fixtures::objModel({"lid", "base"}));
    // The two pictures differ in width, so the width alone tells which texture a mesh carries.
    png("wood.png", 32, 32);
    png("metal.png", 16, 16);
    Sprite3D* sprite = Sprite3D::create("box.obj");
    sprite->setTexture("wood.png");
    // The last mesh is checked, as setting only the first would be the likely mistake.
    EXPECT_EQ(sprite->getMeshByIndex(1)->getTexture()->getPixelsWide(), 32);
    sprite->getMeshByIndex(0)->setTexture("metal.png");
    // The sprite reports the texture of its first mesh, so changing mesh 0 alone changes the
    // answer from 32 to 16.
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 16);
    sprite->getMeshByIndex(0)->setTexture("missing.png");
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 16) << "kept";
}

TEST_F(Sprite3DTest, AnUnreadableModelIsLoggedOnce) {
    // This file can be opened but holds no object, and it has to be refused just like a missing
    // one.
    fixtures::writeFile(assets.file("empty.obj"), "# no objects at all\n");
    fixtures::writeFile(assets.file("box.obj"), fixtures::objModel({"box"}));
    for (const char* model : {"missing.obj", "empty.obj"}) {
        // Cleared for each model, so that one line means one line per failed load.
        eng::Log::clear();
        EXPECT_EQ(Sprite3D::create(model), nullptr) << model;
        EXPECT_EQ(eng::Log::lines().size(), 1u) << model;
        EXPECT_TRUE(eng::Log::contains(std::string("cannot read the model ") + model)) << model;
    }
    Sprite3D* sprite = Sprite3D::create("box.obj");
    // A failed reload keeps the old model whole: the path stays box.obj, and its one mesh is
    // neither dropped nor joined by another.
    EXPECT_FALSE(sprite->initWithFile("missing.obj"));
    EXPECT_EQ(sprite->getModelPath(), "box.obj");
    EXPECT_NE(sprite->getMeshByIndex(0), nullptr);
    EXPECT_EQ(sprite->getMeshByIndex(1), nullptr);
}

}  // namespace
