// Page 8: the three targets that hold each other up, their animations, and relative
// moves of two animations on one part adding up.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "story/SceneRead08.h"
#include "tests/story/LastPagesTest.h"

namespace {

using test::kFrame;

// Where each target is tapped, and a sound only its own animation plays at its start.
struct Target {
    const char* label;
    eng::Vec2 at;
    const char* ownSound;
};
const Target kTurtles{"turtles", {500, 250}, "sfx/Shared/07Kura3"};
const Target kMonkey{"monkey", {700, 500}, "sfx/Shared/08Mata"};
const Target kBananas{"bananas", {900, 500}, "sfx/Shared/04Pohon"};

class SceneRead08Test : public test::LastPagesTest {
protected:
    SceneRead08* open() { return eight = openPage<SceneRead08>(); }
    std::size_t timesPlayed(const std::string& sound) const {
        const auto all = sounds();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), sound));
    }
    // Taps the target; true when its animation started.
    bool answers(const Target& target) {
        const std::size_t before = timesPlayed(target.ownSound);
        tap(target.at);
        frames(1);
        return timesPlayed(target.ownSound) > before;
    }
    bool allReady() const { return eight->readyKuraKura && eight->readyMonyet && eight->readyPisang; }

    SceneRead08* eight = nullptr;
};

TEST_F(SceneRead08Test, WhileOneTargetMovesTheOthersAnswerAsTheTableSays) {
    const struct {
        Target moving;
        bool turtles, monkey, bananas;  // which answer a tap meanwhile
    } table[] = {
        {kTurtles, false, false, false},
        {kMonkey, false, false, true},
        {kBananas, false, true, false},
    };
    for (const auto& row : table) {
        const std::pair<Target, bool> taps[] = {
            {kTurtles, row.turtles}, {kMonkey, row.monkey}, {kBananas, row.bananas}};
        for (const auto& [target, expected] : taps) {
            SCOPED_TRACE(testing::Message() << row.moving.label << " moving, " << target.label << " tapped");
            open();
            ASSERT_TRUE(answers(row.moving));
            advance(0.5f);
            EXPECT_EQ(answers(target), expected);
        }
    }
}

TEST_F(SceneRead08Test, EachAnimationLastsItsTimeSoundsAndEndsWhereItBegan) {
    using Sounds = std::vector<TimedSound>;
    const struct {
        Target target;
        double seconds;
        Sounds heard;
    } animations[] = {
        {kTurtles,
         1.6,
         {{0, "sfx/Shared/07Kura3"},
          {0, "sfx/Shared/08Monyet"},
          {0, "sfx/Shared/08Pohon"},
          {0.4, "sfx/Shared/07Kura1"},
          {0.8, "sfx/Shared/07Kura2"},
          {0.8, "sfx/Shared/08Pohon"}}},
        {kMonkey,
         2.0,
         {{0, "sfx/Shared/08Monyet"},
          {0, "sfx/Shared/08Mata"},
          {0.4, "sfx/Shared/08Mata"},
          {0.8, "sfx/Shared/08Monyet"},
          {0.8, "sfx/Shared/08Mata"},
          {1.2, "sfx/Shared/08Mata"},
          {1.6, "sfx/Shared/08Mata"}}},
        {kBananas, 1.8, {{0, "sfx/Shared/04Pohon"}, {1.1, "sfx/Shared/04Pohon"}}},
    };
    for (const auto& a : animations) {
        SCOPED_TRACE(a.target.label);
        open();
        const std::vector<Pose> before = posesOfChildren(eight);
        tap(a.target.at);
        const double start = now();
        const auto heard = recordUntil([&] { return allReady(); });
        EXPECT_NEAR(now() - start, a.seconds, 2 * kFrame);
        expectSounds(heard, a.heard);
        frames(2);
        expectAtRest(eight, before, [&](const eng::Node* part, Pose& pose) {
            // The turtles leave the monkey's left eye at half size.
            if (part == eight->monyetMataKiri && a.target.label == kTurtles.label) pose.scaleX = pose.scaleY = 0.5f;
        });
    }
}

// The monkey finishes first and frees the turtles while the bunch still swings; the
// turtles' push swings it too, and the two swings add up to an upright bunch at the end.
// Only the push's own finish frees the targets again.
TEST_F(SceneRead08Test, TheFirstToFinishFreesTheTurtlesAndOverlappingSwingsAddUp) {
    open();
    const std::vector<Pose> before = posesOfChildren(eight);
    ASSERT_TRUE(answers(kMonkey));
    advance(0.5f);
    ASSERT_TRUE(answers(kBananas));
    secondsUntil([&] { return eight->readyMonyet; }, 3);
    EXPECT_TRUE(eight->readyKuraKura);
    EXPECT_FALSE(eight->readyPisang);
    EXPECT_GT(eight->pisangGundalGandul->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(answers(kTurtles));
    // The bunch's own swing ends during the push and frees nothing.
    advance(0.4f);
    EXPECT_FALSE(eight->readyKuraKura || eight->readyMonyet || eight->readyPisang);
    for (const Target& target : {kTurtles, kMonkey, kBananas}) EXPECT_FALSE(answers(target)) << target.label;
    secondsUntil([&] {
        return allReady() && eight->pisangGundalGandul->getNumberOfRunningActions() == 0 &&
               eight->monyetMataKiri->getNumberOfRunningActions() == 0;
    });
    expectAtRest(eight, before, [&](const eng::Node* part, Pose& pose) {
        if (part == eight->monyetMataKiri) pose.scaleX = pose.scaleY = 0.5f;
    });
}

}  // namespace
