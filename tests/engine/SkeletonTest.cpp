// The skeletal-animation runtime: atlas and skeleton files read, nodes made from data or
// from the files, animations set by name.
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "tests/engine/SpriteTestFixture.h"

namespace {

using eng::Rect;

// Each test starts with a small picture, an atlas and a skeleton already written to the asset
// folder; the checks below rely on regions up to r2, three bones, and animations that stop at a1.
class SkeletonTest : public test::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        png("spine/hero.png", 64, 64);
        file("spine/hero.atlas", fixtures::skeletonAtlas("hero.png", 3));
        file("spine/hero.json", fixtures::skeletonJson(3, 2));
    }
    void file(const std::string& name, const std::string& text) { fixtures::writeFile(assets.file(name), text); }
};

TEST_F(SkeletonTest, AnAtlasNamesTheRegionsOfItsPages) {
    // A region line is a name followed by x, y, width and height, and it belongs to the page line
    // before it. Blank lines and lines starting with # are skipped.
    file("two.atlas", "page a.png\nregion x 1 2 3 4\n\n# pages may follow\npage b.png\nregion y 5 6 7 8\n");
    png("a.png", 8, 8);
    auto atlas = eng::SkeletonAtlas::createFromFile("two.atlas");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->getPages().size(), 2u);
    EXPECT_EQ(atlas->getPages()[0].texture->getPixelsWide(), 8);
    // A missing picture does not fail the atlas: the page stays in the list with a null texture,
    // so page numbers remain valid.
    EXPECT_EQ(atlas->getPages()[1].texture.get(), nullptr) << "b.png is missing";
    const eng::AtlasRegion* y = atlas->findRegion("y");
    ASSERT_NE(y, nullptr);
    // An index into getPages(), counted from 0, so y lies on b.png.
    EXPECT_EQ(y->page, 1u);
    EXPECT_EQ(y->rect, Rect(5, 6, 7, 8));
    EXPECT_EQ(atlas->findRegion("z"), nullptr);
}

TEST_F(SkeletonTest, BrokenAtlasesAreOneLogLine) {
    // In order: a region before any page, a region with three numbers, a negative width, a region
    // name used twice, a page without a name, and an unknown keyword.
    const char* broken[] = {"region x 1 2 3 4\n",
                            "page a.png\nregion x 1 2 3\n",
                            "page a.png\nregion x 1 2 -3 4\n",
                            "page a.png\nregion x 1 2 3 4\nregion x 0 0 1 1\n",
                            "page\n",
                            "pages a.png\n"};
    // The page's picture has to exist, so that a missing file cannot add a log line of its own to
    // the one counted.
    png("a.png", 8, 8);
    for (const char* text : broken) {
        file("bad.atlas", text);
        eng::Log::clear();
        EXPECT_EQ(eng::SkeletonAtlas::createFromFile("bad.atlas"), nullptr) << text;
        EXPECT_EQ(eng::Log::lines().size(), 1u) << text;
    }
    eng::Log::clear();
    EXPECT_EQ(eng::SkeletonAtlas::createFromFile("missing.atlas"), nullptr);
    EXPECT_EQ(eng::Log::lines().size(), 1u);
}

TEST_F(SkeletonTest, TheJsonReaderScalesBonesAndResolvesAttachments) {
    auto atlas = eng::SkeletonAtlas::createFromFile("spine/hero.atlas");
    eng::AttachmentLoader loader(atlas.get());
    eng::SkeletonJson reader(&loader);
    // Lengths and offsets are halved on reading: the file's 10, 5 and 20 for bone 1 become 5, 2.5
    // and 10.
    reader.setScale(0.5f);
    auto data = reader.readSkeletonDataFile("spine/hero.json");
    ASSERT_NE(data, nullptr) << reader.getError();
    EXPECT_EQ(data->name, "stand-in");
    ASSERT_EQ(data->bones.size(), 3u);
    // Parents are indices into the same list, with -1 for the root.
    EXPECT_EQ(data->bones[0].parent, -1);
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data->bones[1].x, 5);
    EXPECT_FLOAT_EQ(data->bones[1].y, 2.5f);
    EXPECT_FLOAT_EQ(data->bones[1].length, 10);
    EXPECT_FLOAT_EQ(data->bones[1].rotation, 15) << "angles are not scaled";
    // The very same region object, not an equal copy: the slot points into the atlas, so the atlas
    // has to outlive the skeleton data.
    EXPECT_EQ(data->findSlot("s2")->region, atlas->findRegion("r2"));
    EXPECT_FLOAT_EQ(data->findAnimation("a1")->duration, 2);
    EXPECT_EQ(data->findAnimation("a2"), nullptr);
}

TEST_F(SkeletonTest, BrokenSkeletonsGiveNoDataAndAReason) {
    auto atlas = eng::SkeletonAtlas::createFromFile("spine/hero.atlas");
    eng::AttachmentLoader loader(atlas.get());
    struct Case {
        std::string json;
        const char* reason;
    } cases[] = {
        {"not json", "not a JSON object"},
        {std::string(200000, '['), "not a JSON object"},
        {R"({"slots": []})", "no \"bones\""},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "two bones named a"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "bone a: no earlier bone b"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "bone a: \"x\" is not a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "c"}]})", "slot s: no bone c"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "nope"}]})",
         "slot s: no region nope in the atlas"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {}}})", "animation run has no duration of 0 or more"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"duration": -1}}})",
         "animation run has no duration of 0 or more"},
    };
    for (const auto& c : cases) {
        // A new reader for each row, so an error left from the row before cannot pass for this
        // one. The shortened text keeps a failure message readable when the input is 200000
        // characters long.
        eng::SkeletonJson reader(&loader);
        EXPECT_EQ(reader.readSkeletonData(c.json), nullptr) << c.json.substr(0, 40);
        EXPECT_EQ(reader.getError(), c.reason) << c.json.substr(0, 40);
    }
    // Without a loader no attachment can be resolved, so reading stops at the first slot that
    // names one.
    eng::SkeletonJson withoutAtlas(nullptr);
    EXPECT_EQ(withoutAtlas.readSkeletonDataFile("spine/hero.json"), nullptr);
    EXPECT_EQ(withoutAtlas.getError(), "slot s0: no region r0 in the atlas");
}

TEST_F(SkeletonTest, NodesFromFilesOwnWhatTheyReadAndFromDataDoNot) {
    // The last argument is the scale: the root's x of 10 in the file becomes 20.
    eng::SkeletonAnimation* owner = eng::SkeletonAnimation::createWithJsonFile("spine/hero.json", "spine/hero.atlas",
                                                                               2);
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->ownsSkeletonData());
    EXPECT_FLOAT_EQ(owner->getSkeletonData()->bones[0].x, 20);

    auto atlas = eng::SkeletonAtlas::createFromFile("spine/hero.atlas");
    eng::AttachmentLoader loader(atlas.get());
    // The reader is a temporary that is gone after this statement; the data must not depend on it.
    auto data = eng::SkeletonJson(&loader).readSkeletonDataFile("spine/hero.json");
    // The node keeps the bare pointer and does not free it, so data and the atlas behind it have
    // to stay alive while the node uses them.
    eng::SkeletonAnimation* shower = eng::SkeletonAnimation::createWithData(data.get());
    EXPECT_FALSE(shower->ownsSkeletonData());
    EXPECT_EQ(shower->getSkeletonData(), data.get());
    // A node that owned its data can be switched to borrowed data, and must then stop counting
    // itself as the owner, or it would free what belongs to the caller.
    EXPECT_TRUE(owner->initWithData(data.get()));
    EXPECT_FALSE(owner->ownsSkeletonData());

    EXPECT_EQ(eng::SkeletonAnimation::createWithData(nullptr), nullptr);
    EXPECT_EQ(eng::SkeletonAnimation::createWithJsonFile("spine/missing.json", "spine/hero.atlas"), nullptr);
    // A failed load must leave the node as it was, still showing the borrowed data.
    EXPECT_FALSE(shower->initWithJsonFile("spine/hero.json", "spine/missing.atlas"));
    EXPECT_EQ(shower->getSkeletonData(), data.get()) << "unchanged";
}

}  // namespace
