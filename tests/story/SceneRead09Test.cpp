// Page 9: seven targets on their own, their walks and where they end, the spirit that
// shows only while the monkey suffers.
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "story/SceneRead09.h"
#include "tests/story/LastPagesTest.h"

namespace {

using test::kFrame;
using P = SceneRead09;

// openPage comes from LastPagesTest; open() keeps its result in nine so that the tests can reach
// the parts and flags. Every call replaces nine, so pointers to parts taken from an earlier page
// must not be used after it.
class SceneRead09Test : public test::LastPagesTest {
protected:
    SceneRead09* open() { return nine = openPage<SceneRead09>(); }
    SceneRead09* nine = nullptr;
};

TEST_F(SceneRead09Test, EachTargetMovesForItsTimeWithItsSoundsAndComesBack) {
    using Sounds = std::vector<TimedSound>;
    // Seconds run from the tap until the flag returns, and the sound times from the same start.
    // The three turtles first move on the spot and then walk, which begins with their 09Jalan
    // sound.
    const struct {
        const char* label;
        eng::Vec2 at;
        bool P::*ready;
        double seconds;
        Sounds heard;
    } targets[] = {
        {"monkey",
         {800, 300},
         &P::readyMonyet,
         3.4,
         {{0, "sfx/Shared/08Monyet"}, {1.0, "sfx/Shared/04Terbang"}, {1.5, "sfx/Shared/08Monyet"}}},
        {"ordinary turtle",
         {450, 200},
         &P::readyKuraKura,
         8.7,
         {{0, "sfx/Shared/09Kura1"}, {1.0, "sfx/Shared/07Kura3"}, {1.0, "sfx/Shared/09Jalan1"}}},
        {"sporty turtle",
         {250, 250},
         &P::readyKuraTopi,
         8.1,
         {{0, "sfx/Shared/07Kura2"}, {1.6, "sfx/Shared/09Jalan2"}}},
        {"girl turtle", {90, 270}, &P::readyKuraCewek, 6.5, {{0, "sfx/Shared/07Kura1"}, {1.2, "sfx/Shared/09Jalan3"}}},
        {"rabbit", {460, 500}, &P::readyKelinci, 1.4, {{0, "sfx/Shared/03Rakun"}}},
        {"squirrel", {360, 420}, &P::readyTupai, 1.4, {{0, "sfx/Shared/03Tupai"}}},
        {"leaves", {990, 300}, &P::readyPisang, 2.0, {{0, "sfx/Shared/04Pohon"}, {1.0, "sfx/Shared/04Pohon"}}},
    };
    for (const auto& t : targets) {
        SCOPED_TRACE(t.label);
        open();
        const std::vector<Pose> before = posesOfChildren(nine);
        tap(t.at);
        // The flag must already be down here: recordUntil waits for it to be true and would
        // otherwise end at once, with nothing recorded.
        EXPECT_FALSE(nine->*t.ready);
        const double start = now();
        const auto heard = recordUntil([&] { return nine->*t.ready; });
        EXPECT_NEAR(now() - start, t.seconds, 2 * kFrame);
        expectSounds(heard, t.heard);
        frames(2);
        // Every part is compared with its pose before the tap; the callback may change what is
        // expected of single parts. The sporty turtle's head stood at (290, 222) and ends at (294,
        // 218).
        expectAtRest(nine, before, [&](const eng::Node* part, Pose& pose) {
            // The sporty turtle's head comes back 4 points right of and below its first place.
            if (part == nine->kuraSportyKepala && t.ready == &P::readyKuraTopi) pose.position = {294, 218};
        });
    }
}

// The monkey is asked first. The leaves get the touch only because the monkey's flag is down, so
// the order of the two taps matters.
TEST_F(SceneRead09Test, WhereTheMonkeyAndTheLeavesOverlapTheLeavesMoveWhileTheMonkeyIsBusy) {
    open();
    const eng::Vec2 overlap{940, 300};
    tap(overlap);
    EXPECT_FALSE(nine->readyMonyet);
    EXPECT_TRUE(nine->readyPisang);
    tap(overlap);
    EXPECT_FALSE(nine->readyPisang);
}

TEST_F(SceneRead09Test, TheSportyTurtlesHeadWalksFromWhereItCameBack) {
    open();
    const eng::Vec2 sporty{250, 250};
    tap(sporty);
    secondsUntil([&] { return nine->readyKuraTopi; });
    EXPECT_EQ(nine->kuraSportyKepala->getPosition(), eng::Vec2(294, 218));
    tap(sporty);
    // The head shakes for 1.6 s, then sets off from its new place.
    advance(1.6f + 0.6f);
    // A walk from the original place would show 230 here and 230 in the next line, against the
    // expected 234 and 226. The tolerances of 3 and 1 are both below that gap of 4, so the two
    // starts can't be confused.
    EXPECT_NEAR(nine->kuraSportyKepala->getPositionX(), 294 - 60, 3);
    EXPECT_NEAR(nine->kuraSportyKepala->getPositionY(), 218 + 8, 1);
    secondsUntil([&] { return nine->readyKuraTopi; });
    // The offset of the first walk is not added again: however often the turtle walks, the head
    // comes back to the same point.
    EXPECT_EQ(nine->kuraSportyKepala->getPosition(), eng::Vec2(294, 218));
}

TEST_F(SceneRead09Test, TheSpiritShowsOnlyWhileTheMonkeySuffers) {
    open();
    EXPECT_EQ(nine->monyetRoh->getOpacity(), 0);
    tap({800, 300});
    // At 1.6 s the monkey's last sound, at 1.5 s, has just begun and the spirit is on its way up
    // from its resting height of 373.
    advance(1.6f);
    EXPECT_GT(nine->monyetRoh->getOpacity(), 0);
    EXPECT_GT(nine->monyetRoh->getPositionY(), 373);
    secondsUntil([&] { return nine->readyMonyet; });
    EXPECT_EQ(nine->monyetRoh->getOpacity(), 0);
    EXPECT_EQ(nine->monyetRoh->getPosition(), eng::Vec2(767, 373));
}

TEST_F(SceneRead09Test, TheThreeTurtlesWalkAtOnce) {
    open();
    for (const eng::Vec2 at : {eng::Vec2(450, 200), eng::Vec2(250, 250), eng::Vec2(90, 270)}) tap(at);
    // The walks begin 1.0, 1.6 and 1.2 s after the taps and the shortest animation lasts 6.5 s, so
    // at 3 s all three turtles must be under way. This holds only if no turtle's flag blocks
    // another.
    advance(3);
    for (const eng::Sprite* body : {nine->kuraBiasaBadan, nine->kuraSportyBadan, nine->kuraGirlyBadan})
        EXPECT_GT(body->getNumberOfRunningActions(), 0u);
    for (const char* walking : {"sfx/Shared/09Jalan1", "sfx/Shared/09Jalan2", "sfx/Shared/09Jalan3"})
        EXPECT_TRUE(played(walking)) << walking;
}

}  // namespace
