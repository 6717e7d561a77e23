#pragma once
// Engine tests that load pictures: a temporary asset root as the search path and an
// empty texture cache on both sides of each test.
#include <string>

#include "engine/nodes/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/fixtures/Fixtures.h"

namespace test {

class PictureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPath(assets.path());
    }
    void TearDown() override {
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance().setSearchPath("");
        EngineTest::TearDown();
    }

    // A PNG of w x h under the asset root; returns its relative name.
    std::string png(const std::string& name, int width, int height) {
        fixtures::writePng(assets.file(name), width, height);
        return name;
    }

    fixtures::TempDir assets;
};

}  // namespace test
