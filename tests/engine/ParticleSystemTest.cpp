/*
 * Exercises the ready-made particle effects through their common base type: their settings, their
 * lifetime in a running scene and their use of random numbers. The fixture runs an empty scene,
 * and the tests add systems to it and step time forward to see when emission stops and when the
 * node leaves its parent. Emission ending and the system being finished are separate moments,
 * because particles already emitted still have to live out their lives.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/nodes/ParticlePresets.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using eng::ParticleSystem;

namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since running a scene relies on the engine state it
        // prepares.
        EngineTest::SetUp();
        scene = runScene(eng::Scene::create());
    }
    eng::Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, PresetsKeepWhatTheScreenSets) {
    // Both presets go through the same setters, so a preset that kept its own value for one of
    // them would fail here.
    for (ParticleSystem* system :
         std::initializer_list<ParticleSystem*>{eng::ParticleFlower::create(), eng::ParticleExplosion::create()}) {
        auto texture = eng::Texture2D::createBlank(32, 32);
        system->setTotalParticles(100);
        system->setDuration(0.5f);
        system->setSpeed(150.5f);
        system->setSpeedVar(150);
        system->setTangentialAccel(100);
        system->setStartSpin(360);
        system->setPosVar({30, 10});
        system->setLife(0.8f);
        system->setBlendAdditive(true);
        system->setTexture(texture);
        system->setAutoRemoveOnFinish(true);
        EXPECT_EQ(system->getTotalParticles(), 100u);
        EXPECT_EQ(system->getDuration(), 0.5f);
        EXPECT_EQ(system->getSpeed(), 150.5f);
        EXPECT_EQ(system->getSpeedVar(), 150);
        EXPECT_EQ(system->getTangentialAccel(), 100);
        EXPECT_EQ(system->getStartSpin(), 360);
        EXPECT_EQ(system->getPosVar(), eng::Vec2(30, 10));
        // 0.8 has no exact float form, but the value has to come back as the same float that went
        // in, so exact comparison holds.
        EXPECT_EQ(system->getLife(), 0.8f);
        EXPECT_TRUE(system->isBlendAdditive());
        EXPECT_EQ(system->getTexture(), texture);
        // No rectangle was set: giving the system a texture has to select the whole 32 x 32
        // picture.
        EXPECT_EQ(system->getTextureRect(), eng::Rect(0, 0, 32, 32));
        EXPECT_TRUE(system->isAutoRemoveOnFinish());
    }
}

TEST_F(ParticleSystemTest, TheFlowerBloomsForEverAndTheExplosionIsABurst) {
    eng::ParticleFlower* flower = eng::ParticleFlower::create();
    eng::ParticleExplosion* explosion = eng::ParticleExplosion::create();
    EXPECT_EQ(flower->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_GT(explosion->getDuration(), 0);
    EXPECT_GT(flower->getTotalParticles(), 0u);
    EXPECT_GT(explosion->getTotalParticles(), 0u);
    // Auto-remove is switched on for the flower alone. It never finishes, so it stays even with
    // the flag, while the explosion finishes and stays because the flag is off.
    flower->setAutoRemoveOnFinish(true);
    scene->addChild(flower);
    scene->addChild(explosion);
    advance(60);
    EXPECT_TRUE(flower->isActive());
    EXPECT_EQ(flower->getParent(), scene);
    EXPECT_TRUE(explosion->isFinished());
    EXPECT_EQ(explosion->getParent(), scene) << "without auto-remove it stays";
}

TEST_F(ParticleSystemTest, AutoRemoveWaitsForTheDurationAndTheLongestLife) {
    auto* burst = eng::ParticleExplosion::create();
    burst->setDuration(0.5f);
    burst->setLife(0.8f);
    burst->setLifeVar(0.2f);
    burst->setAutoRemoveOnFinish(true);
    scene->addChild(burst);
    // Emission lasts 0.5 s, or 30 frames: still active after 29, stopped after the next.
    frames(29);
    EXPECT_TRUE(burst->isActive());
    frames(1);
    EXPECT_FALSE(burst->isActive());
    // The longest life is 0.8 + 0.2 = 1 s, so the node may go at 1.5 s, which is frame 90. After
    // 30 + 59 = 89 frames it must still be there, or the last particles would vanish early.
    frames(59);  // 1.49 s
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    frames(1);  // 0.5 + 0.8 + 0.2
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, LeavesTheCLibrarysRandomSequenceAlone) {
    std::srand(7);
    const int expected = std::rand();
    // Seeding again rewinds the sequence to its first number. If creating or running the systems
    // called rand(), the final call would return a later number of the sequence instead.
    std::srand(7);
    auto* flower = eng::ParticleFlower::create();
    auto* burst = eng::ParticleExplosion::create();
    scene->addChild(flower);
    scene->addChild(burst);
    advance(2);
    EXPECT_EQ(std::rand(), expected);
}

}  // namespace
