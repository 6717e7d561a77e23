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

// Where each target is tapped, a sound only its own animation plays at its start, how
// long that animation lasts, the flag that lets it answer and a part the animation moves.
struct Target {
    const char* label;
    eng::Vec2 at;
    const char* ownSound;
    double seconds;
    bool SceneRead08::*ready;
    eng::Sprite* SceneRead08::*part;
};
const Target kTurtles{
    "turtles", {500, 250}, "sfx/Shared/07Kura3", 1.6, &SceneRead08::readyKuraKura, &SceneRead08::kuraBiasaKaki};
const Target kMonkey{
    "monkey", {700, 500}, "sfx/Shared/08Mata", 2.0, &SceneRead08::readyMonyet, &SceneRead08::monyetBadan};
const Target kBananas{
    "bananas", {900, 500}, "sfx/Shared/04Pohon", 1.8, &SceneRead08::readyPisang, &SceneRead08::pisangGundalGandul};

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
        Sounds heard;
    } animations[] = {
        {kTurtles,
         {{0, "sfx/Shared/07Kura3"},
          {0, "sfx/Shared/08Monyet"},
          {0, "sfx/Shared/08Pohon"},
          {0.4, "sfx/Shared/07Kura1"},
          {0.8, "sfx/Shared/07Kura2"},
          {0.8, "sfx/Shared/08Pohon"}}},
        {kMonkey,
         {{0, "sfx/Shared/08Monyet"},
          {0, "sfx/Shared/08Mata"},
          {0.4, "sfx/Shared/08Mata"},
          {0.8, "sfx/Shared/08Monyet"},
          {0.8, "sfx/Shared/08Mata"},
          {1.2, "sfx/Shared/08Mata"},
          {1.6, "sfx/Shared/08Mata"}}},
        {kBananas, {{0, "sfx/Shared/04Pohon"}, {1.1, "sfx/Shared/04Pohon"}}},
    };
    for (const auto& a : animations) {
        SCOPED_TRACE(a.target.label);
        open();
        const std::vector<Pose> before = posesOfChildren(eight);
        tap(a.target.at);
        const double start = now();
        const auto heard = recordUntil([&] { return allReady(); });
        EXPECT_NEAR(now() - start, a.target.seconds, 2 * kFrame);
        expectSounds(heard, a.heard);
        frames(2);
        expectAtRest(eight, before, [&](const eng::Node* part, Pose& pose) {
            // The turtles leave the monkey's left eye at half size.
            if (part == eight->monyetMataKiri && a.target.label == kTurtles.label) pose.scaleX = pose.scaleY = 0.5f;
        });
    }
}

// The monkey and the bananas move together; the first to finish frees the turtles while
// the other still moves, and the other's finish comes during the push and frees nothing:
// only the push's own finish frees the targets. Overlapping moves of the push and of the
// other on one part add up to where it began (the bunch upright). After the push every
// target answers again, a second push included.
TEST_F(SceneRead08Test, AFinishDuringThePushFreesNothingAndAfterItEveryTargetAnswers) {
    const struct { Target first, second; } table[] = {{kMonkey, kBananas}, {kBananas, kMonkey}};
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.first.label << " then " << row.second.label);
        open();
        const std::vector<Pose> before = posesOfChildren(eight);
        ASSERT_TRUE(answers(row.first));
        advance(0.5f);
        const double secondTapped = now();
        ASSERT_TRUE(answers(row.second));
        secondsUntil([&] { return eight->readyKuraKura; }, 3);
        EXPECT_TRUE(eight->*row.first.ready);
        EXPECT_FALSE(eight->*row.second.ready);
        EXPECT_GT((eight->*row.second.part)->getNumberOfRunningActions(), 0u);
        ASSERT_TRUE(answers(kTurtles));
        at(secondTapped + row.second.seconds + 2 * kFrame);
        EXPECT_FALSE(eight->readyKuraKura || eight->readyMonyet || eight->readyPisang);
        for (const Target& target : {kTurtles, kMonkey, kBananas}) EXPECT_FALSE(answers(target)) << target.label;
        secondsUntil([&] {
            return allReady() && eight->pisangGundalGandul->getNumberOfRunningActions() == 0 &&
                   eight->monyetMataKiri->getNumberOfRunningActions() == 0;
        });
        expectAtRest(eight, before, [&](const eng::Node* part, Pose& pose) {
            if (part == eight->monyetMataKiri) pose.scaleX = pose.scaleY = 0.5f;
        });
        for (const Target& target : {kMonkey, kBananas, kTurtles}) {
            EXPECT_TRUE(answers(target)) << target.label;
            secondsUntil([&] { return allReady(); }, 3);
        }
        EXPECT_TRUE(allReady());
    }
}

}  // namespace
