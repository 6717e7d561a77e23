// Page 1's animations: how long each runs (its flag is clear meanwhile), the sounds it
// plays, and that every part is back in its starting pose at the end.
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "tests/story/PageChecks.h"

namespace {

using test::kFrame;

using test::expectSamePoses;
using test::poses;

class SceneRead01AnimationTest : public test::StoryPageTest {};

// Each case gets a freshly opened page, so no animation inherits a pose or a busy flag from the
// one before. The flag must be clear right after the tap; recordUntil() then collects the sounds
// until it is set again, which gives the running time.
TEST_F(SceneRead01AnimationTest, EachAnimationLastsItsTimeSoundsAndEndsWhereItBegan) {
    struct Sound {
        double at;  // seconds after the tap
        const char* name;
    };
    const struct {
        const char* label;
        eng::Vec2 tapAt;
        bool SceneRead01::*ready;
        double seconds;
        // Sounds are compared by index, so order counts even at equal times: at 0 s the flowers'
        // own sound comes before the butterfly's. The flowers run three beats of 1.2 s, 3.6 s in
        // all, and the butterfly sounds on the first and third.
        std::vector<Sound> sounds;
    } animations[] = {
        {"monkey", {600, 450}, &SceneRead01::readyMonyet, 1.6, {{0, "sfx/Shared/01Monyet"}}},
        {"turtle", {300, 150}, &SceneRead01::readyKuraKura, 2.5, {{0, "sfx/Shared/01Kura"}}},
        {"fox", {100, 500}, &SceneRead01::readyRubah, 2.0, {{0, "sfx/Shared/01Rubah"}, {1.0, "sfx/Shared/01Rubah"}}},
        {"apple", {342, 661}, &SceneRead01::readyApel, 2.4, {{0, "sfx/Shared/01Apel1"}, {1.0, "sfx/Shared/01Apel2"}}},
        {"flowers",
         {900, 250},
         &SceneRead01::readyBunga,
         3.6,
         {{0, "sfx/Shared/01Bunga"},
          {0, "sfx/Shared/01Kupu"},
          {1.2, "sfx/Shared/01Bunga"},
          {2.4, "sfx/Shared/01Bunga"},
          {2.4, "sfx/Shared/01Kupu"}}},
    };
    for (const auto& a : animations) {
        SCOPED_TRACE(a.label);
        openPageOne();
        const auto before = poses(page);
        tap(a.tapAt);
        EXPECT_FALSE(page1->*a.ready);
        const double start = now();
        const auto heard = recordUntil([&] { return page1->*a.ready; });
        EXPECT_NEAR(now() - start, a.seconds, 2 * kFrame);
        // A fatal check, because the loop below indexes the expected sounds by the number heard.
        ASSERT_EQ(heard.size(), a.sounds.size());
        for (std::size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].name, a.sounds[i].name) << "sound " << i;
            EXPECT_NEAR(heard[i].at, a.sounds[i].at, 2 * kFrame) << heard[i].name;
        }
        // Two more frames let the finished actions leave their nodes before the count of running
        // actions is read.
        frames(2);
        for (const eng::Node* part : page1->getChildren()) EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
        expectSamePoses(before, poses(page));
    }
}

// Follows the apple through its 2.4 s: at 1.0 s it has fallen 280, to y 391; at 1.4 s it lies
// turned by 90 degrees, 30 to the right at x 374; at 2.0 s it is fully transparent; at 2.4 s it
// hangs at (344, 671) again. Rotation must be 0 itself here, whereas expectSamePoses() also
// accepts whole turns.
TEST_F(SceneRead01AnimationTest, TheAppleFallsHopsAndHangsInTheTreeAgainUprightAndOpaque) {
    openPageOne();
    tap({342, 661});
    advance(1.0f);
    EXPECT_NEAR(page1->apel->getPositionY(), 671 - 280, 1e-3);
    advance(0.4f);
    EXPECT_NEAR(page1->apel->getRotation(), 90, 1e-3);
    EXPECT_NEAR(page1->apel->getPositionX(), 344 + 30, 1e-3);
    advance(0.6f);
    EXPECT_EQ(page1->apel->getOpacity(), 0);
    advance(0.4f);
    EXPECT_TRUE(page1->apel->getPosition().equals({344, 671}, 1e-3f));
    EXPECT_NEAR(page1->apel->getRotation(), 0, 1e-3);
    EXPECT_EQ(page1->apel->getOpacity(), 255);
    EXPECT_TRUE(page1->readyApel);
}

TEST_F(SceneRead01AnimationTest, TheButterflyFliesLeftHoversAndIsBackWhenTheFlowersFinish) {
    addPicture("SceneRead01/KupuKupu.png", 150, 75);
    openPageOne();
    const eng::Rect left{0, 0, 75, 75}, right{75, 0, 75, 75};
    EXPECT_EQ(page1->kupuKupu->getTextureRect(), left);
    tap({900, 250});
    frames(1);
    EXPECT_EQ(page1->kupuKupu->getTextureRect(), right);  // a beat shows the right cell first
    // The frame already run is taken off, so this check falls 1.2 s after the tap. The butterfly
    // is then at (853, 373), and still there at 2.4 s; the last 1.2 s bring it home.
    advance(1.2f - kFrame);
    EXPECT_TRUE(page1->kupuKupu->getPosition().equals({943 - 90, 363 + 10}, 1e-3f));
    advance(1.2f);
    EXPECT_TRUE(page1->kupuKupu->getPosition().equals({943 - 90, 363 + 10}, 1e-3f));
    EXPECT_NEAR(secondsUntil([&] { return page1->readyBunga; }), 1.2, 2 * kFrame);
    EXPECT_TRUE(page1->kupuKupu->getPosition().equals({943, 363}, 1e-3f));
    EXPECT_EQ(page1->kupuKupu->getTextureRect(), left);
}

// No sheet is added here, so the load is logged as missing. The timing must not depend on the
// picture: 1.2 s out plus 2.4 s more gives the same 3.6 s.
TEST_F(SceneRead01AnimationTest, WithoutItsSheetTheButterflyKeepsItsTimeAndPath) {
    openPageOne();
    EXPECT_TRUE(eng::Log::contains("HILANG gfx/SceneRead01/KupuKupu.png"));
    tap({900, 250});
    advance(1.2f);
    EXPECT_TRUE(page1->kupuKupu->getPosition().equals({943 - 90, 363 + 10}, 1e-3f));
    EXPECT_NEAR(secondsUntil([&] { return page1->readyBunga; }), 2.4, 2 * kFrame);
    EXPECT_TRUE(page1->kupuKupu->getPosition().equals({943, 363}, 1e-3f));
}

}  // namespace
