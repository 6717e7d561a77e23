// The skeleton cache: names normalised, files under "spine/" and the root, records
// cached as often as preloaded and unloaded by data, by name or all at once.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "services/LumoRes.h"
#include "tests/services/ServicesTest.h"

namespace {

// Has to match the logged line to the letter, since the cases compare whole lines. The path goes
// in without an extension, with the root in front when one is set.
constexpr const char* kWithoutPreload = "Info : LumoRes::createSkeletonByDataName : %s created without preload";

// A path too long for the buffer is cut short by snprintf, and the comparison would then fail.
std::string withoutPreloadLine(const std::string& path) {
    char line[512];
    std::snprintf(line, sizeof line, kWithoutPreload, path.c_str());
    return line;
}

class LumoResSkeletonTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        eng::Director::getInstance()->reset();
        skeleton("hero");
    }
    // The pool is static and outlives the fixture, so records left in it would be found by the
    // lookups of the next case.
    void TearDown() override {
        LumoRes::unloadAllSkeletonData();
        eng::Director::getInstance()->reset();
        ServicesTest::TearDown();
    }
    // Writes the three files of one skeleton. The same bone count goes into atlas and json because
    // a skeleton only loads when its atlas has the regions it needs. Calling it again with the
    // same name replaces the files. A failing ASSERT leaves this helper only, not its caller.
    void skeleton(const std::string& name, int bones = 2) {
        ASSERT_TRUE(fixtures::writePng(assets() + "spine/" + name + ".png", 32, 32));
        ASSERT_TRUE(
            fixtures::writeFile(assets() + "spine/" + name + ".atlas", fixtures::skeletonAtlas(name + ".png", bones)));
        ASSERT_TRUE(fixtures::writeFile(assets() + "spine/" + name + ".json", fixtures::skeletonJson(bones, 1)));
    }
    // Record names in pool order, which is the order of the preloads.
    static std::vector<std::string> names() {
        std::vector<std::string> result;
        for (const auto& record : LumoRes::preloadPool) result.push_back(record.name);
        return result;
    }
};

// Two steps are checked one after the other. The folder is put in front unless the name already
// begins with exactly "spine/", so "spine" and "Spine/hero" both get it. Then one extension is
// taken off, and only one: "hero.json.atlas" ends as "spine/hero.json".
TEST_F(LumoResSkeletonTest, NamesAreNormalised) {
    struct Case {
        const char* name;
        const char* folder;
        const char* normalised;
    } cases[] = {
        {"hero", "spine/hero", "spine/hero"},
        {"hero.json", "spine/hero.json", "spine/hero"},
        {"hero.atlas", "spine/hero.atlas", "spine/hero"},
        {"spine/hero", "spine/hero", "spine/hero"},
        {"spine/hero.json", "spine/hero.json", "spine/hero"},
        {"spin", "spine/spin", "spine/spin"},
        {"spine", "spine/spine", "spine/spine"},
        {"Spine/hero", "spine/Spine/hero", "spine/Spine/hero"},
        {".json", "spine/.json", "spine/"},
        {"", "spine/", "spine/"},
        {"hero.json.atlas", "spine/hero.json.atlas", "spine/hero.json"},
    };
    for (const auto& c : cases) {
        const std::string folder = LumoRes::_setSpineDirIfNotExist(c.name);
        EXPECT_EQ(folder, c.folder) << c.name;
        EXPECT_EQ(LumoRes::_removeSpExtensionIfExist(folder), c.normalised) << c.name;
    }
    // An extension is removed only from a name longer than the extension itself. ".json" alone
    // therefore stays, while with the folder in front, as "spine/.json", it is cut to "spine/".
    EXPECT_EQ(LumoRes::_removeSpExtensionIfExist(".json"), ".json") << "five characters are not longer than five";
    EXPECT_EQ(LumoRes::_removeSpExtensionIfExist(".atlas"), ".atlas");
    EXPECT_EQ(LumoRes::_removeSpExtensionIfExist("a.atlas"), "a");
}

TEST_F(LumoResSkeletonTest, APreloadReadsBothFilesUnderTheRootAtItsScale) {
    LumoRes::respath = assets();
    eng::SkeletonData* data = LumoRes::preloadSkeletonData("hero", 0.5f);
    ASSERT_NE(data, nullptr);
    // The bone's x is 10 at scale 1, so a scale of 0.5 gives 5.
    EXPECT_FLOAT_EQ(data->bones[0].x, 5);
    ASSERT_EQ(names(), std::vector<std::string>{"spine/hero"});
    EXPECT_NE(LumoRes::preloadPool[0].atlas, nullptr);
    // Lookups by name normalise as preloads do, so each of these spellings finds the one record.
    for (const char* name : {"hero", "hero.json", "hero.atlas", "spine/hero", "spine/hero.json"})
        EXPECT_EQ(LumoRes::getPreloadedSkeletonDataByName(name), data) << name;
    EXPECT_EQ(LumoRes::getPreloadedSkeletonDataByName("villain"), nullptr);
    EXPECT_TRUE(eng::Log::lines().empty());
}

// Preloading a name again adds a second record with its own data instead of reusing the first.
// Lookups return the earliest match, so the second is reached only once the first is unloaded.
TEST_F(LumoResSkeletonTest, CachedTwiceFoundFirstUnloadedByNameOneAtATime) {
    eng::SkeletonData* first = LumoRes::preloadSkeletonData("hero", 1);
    eng::SkeletonData* second = LumoRes::preloadSkeletonData("hero.json", "hero.atlas", 2);
    ASSERT_NE(first, second);
    EXPECT_EQ(names(), (std::vector<std::string>{"spine/hero", "spine/hero"}));
    EXPECT_EQ(LumoRes::getPreloadedSkeletonDataByName("hero"), first);

    // Unlike a lookup, unloading by name adds the folder but keeps the extension, so this call
    // removes nothing.
    LumoRes::unloadSkeletonDataByName("hero.json");
    EXPECT_EQ(LumoRes::preloadPool.size(), 2u) << "spine/hero.json is no record's name";
    LumoRes::unloadSkeletonDataByName("hero");
    EXPECT_EQ(LumoRes::preloadPool.size(), 1u);
    EXPECT_EQ(LumoRes::getPreloadedSkeletonDataByName("hero"), second);
    LumoRes::unloadSkeletonDataByName("spine/hero");
    EXPECT_TRUE(LumoRes::preloadPool.empty());
    // Unloading a name from an empty pool does nothing.
    LumoRes::unloadSkeletonDataByName("hero");
}

TEST_F(LumoResSkeletonTest, UnloadedByDataOrAllAtOnce) {
    skeleton("villain");
    eng::SkeletonData* hero = LumoRes::preloadSkeletonData("hero", 1);
    LumoRes::preloadSkeletonData("villain", 1);
    LumoRes::unloadSkeletonData(hero);
    EXPECT_EQ(names(), std::vector<std::string>{"spine/villain"});
    // Data that is no longer in the pool, and null while no record holds null, leave the other
    // records alone.
    LumoRes::unloadSkeletonData(hero);
    LumoRes::unloadSkeletonData(nullptr);
    EXPECT_EQ(LumoRes::preloadPool.size(), 1u);
    LumoRes::unloadAllSkeletonData();
    EXPECT_TRUE(LumoRes::preloadPool.empty());
    LumoRes::unloadAllSkeletonData();
}

// Such a record is freed by its null data, the first of them first.
TEST_F(LumoResSkeletonTest, AFailedReadIsCachedWithoutData) {
    LumoRes::preloadSkeletonData("hero", 1);
    eng::SkeletonData* data = LumoRes::preloadSkeletonData("ghost", 1);
    EXPECT_EQ(data, nullptr);
    LumoRes::preloadSkeletonData("phantom", 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"spine/hero", "spine/ghost", "spine/phantom"}));
    EXPECT_EQ(LumoRes::preloadPool[1].skeletonData, nullptr);
    EXPECT_TRUE(eng::Log::contains("spine/ghost.atlas"));
    EXPECT_TRUE(eng::Log::contains("spine/ghost.json"));
    // Each call removes one record without data, in pool order: first ghost, then phantom. The
    // third call finds none left, and hero, which has data, stays.
    LumoRes::unloadSkeletonData(nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"spine/hero", "spine/phantom"}));
    LumoRes::unloadSkeletonData(nullptr);
    LumoRes::unloadSkeletonData(nullptr);
    EXPECT_EQ(names(), std::vector<std::string>{"spine/hero"});
}

TEST_F(LumoResSkeletonTest, NodesComeFromTheCacheOrFromTheFilesWithALine) {
    LumoRes::respath = assets();
    // The atlas name "samadenganjson" stands for an atlas named like the skeleton, here
    // hero.atlas. Nothing is preloaded yet, so the files are read, the node owns the data and the
    // line is logged.
    eng::SkeletonAnimation* fresh = LumoRes::createSkeletonByDataName("hero", "samadenganjson", 1.0f);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->ownsSkeletonData());
    EXPECT_FLOAT_EQ(fresh->getSkeletonData()->bones[0].x, 10);
    EXPECT_EQ(eng::Log::lines(), std::vector<std::string>{withoutPreloadLine(assets() + "spine/hero")});

    eng::Log::clear();
    eng::SkeletonData* cached = LumoRes::preloadSkeletonData("hero", 0.5f);
    // With a cached record the scale argument has no effect: x stays 10 * 0.5 = 5, not 30. The
    // pool keeps ownership, so such a node must not be used after the record is unloaded.
    eng::SkeletonAnimation* shown = LumoRes::createSkeletonByDataName("hero.json", "samadenganjson", 3.0f);
    EXPECT_EQ(shown->getSkeletonData(), cached);
    EXPECT_FALSE(shown->ownsSkeletonData());
    EXPECT_FLOAT_EQ(shown->getSkeletonData()->bones[0].x, 5) << "the preload's scale";
    EXPECT_TRUE(eng::Log::lines().empty());

    // init swaps the data of an existing node. This one owned its data and now shows the cached
    // record, again with its own scale of 9 ignored.
    LumoRes::initSkeletonByDataName(fresh, "hero", "hero", 9.0f);
    EXPECT_EQ(fresh->getSkeletonData(), cached);
    LumoRes::unloadAllSkeletonData();
    // The pool is empty, so init reads the files itself. The node owns the result and the scale
    // counts again: 10 * 2 = 20.
    LumoRes::initSkeletonByDataName(shown, "hero", "samadenganjson", 2.0f);
    EXPECT_TRUE(shown->ownsSkeletonData());
    EXPECT_FLOAT_EQ(shown->getSkeletonData()->bones[0].x, 20);
    EXPECT_TRUE(eng::Log::lines().empty()) << "init writes no line";
}

TEST_F(LumoResSkeletonTest, AnAtlasOfItsOwnName) {
    // hero.json is rewritten with three bones while hero.atlas keeps its two regions. Its own
    // atlas no longer fits and no node is made, but the three regions of shared.atlas do. An atlas
    // name may carry its extension.
    skeleton("shared", 3);
    ASSERT_TRUE(fixtures::writeFile(assets() + "spine/hero.json", fixtures::skeletonJson(3, 1)));
    EXPECT_EQ(LumoRes::createSkeletonByDataName("hero", "hero", 1), nullptr) << "hero's atlas has two regions";
    EXPECT_NE(LumoRes::createSkeletonByDataName("hero", "shared.atlas", 1), nullptr);
    // No root is set in this case, so the logged path starts at "spine/".
    EXPECT_TRUE(eng::Log::contains(withoutPreloadLine("spine/hero")));
}

}  // namespace
