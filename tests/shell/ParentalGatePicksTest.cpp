// The gate's slots over scripted picks and undos: slots fill from the left and empty from
// the right, undo is out exactly while a slot is filled, open exactly while the slots
// match the targets, and the choices step aside for it. Overlapping choices and a pick
// with no free slot.
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "tests/shell/ParentalGateTest.h"
#include "tests/support/CaseName.h"

namespace {

struct PickCase {
    const char* name;
    ScenePersetujuan::Objects targets;
    // "1" .. "5" a choice, "u" undo.
    std::vector<std::string> taps;
    std::vector<int> slots;
    bool undo;
    bool open;
    bool choices;  // at full size (whether they take touches is another matter)
};

const PickCase kPickCases[] = {
    {"repeated third target", {3, 1, 3}, {"3", "1", "3"}, {3, 1, 3}, true, true, false},
    {"wrong third pick, then a choice that has no slot", {2, 4, 2}, {"2", "4", "5", "1"}, {2, 4, 5}, true, false, true},
    {"undo of the only pick, then undo that is not out", {1, 2, 3}, {"1", "u", "u"}, {}, false, false, true},
    {"undo after a solution", {1, 2, 3}, {"1", "2", "3", "u"}, {1, 2}, true, false, true},
    {"a wrong third pick undone and mended", {5, 4, 3}, {"5", "4", "1", "u", "3"}, {5, 4, 3}, true, true, false},
    {"two undos and a new pick", {1, 2, 1}, {"1", "2", "1", "u", "u", "3"}, {1, 3}, true, false, true},
    {"one object in two slots", {4, 5, 4}, {"4", "4"}, {4, 4}, true, false, true},
};

class ParentalGatePicksTest : public ParentalGateTest, public testing::WithParamInterface<PickCase> {};

TEST_P(ParentalGatePicksTest, SlotsAndButtonsFollowThePicks) {
    const PickCase& c = GetParam();
    open(c.targets);
    const std::vector<int> targets(c.targets.begin(), c.targets.end());
    for (size_t i = 0; i < c.taps.size(); ++i) {
        const std::string& t = c.taps[i];
        press(t == "u" ? gate::kUndo : gate::choice(std::stoi(t)));
        const std::vector<int> now = slots();
        EXPECT_LE(now.size(), 3u) << "after tap " << i;
        EXPECT_EQ(shown("PersetujuanButtonUndo.png"), !now.empty()) << "after tap " << i;
        EXPECT_EQ(shown("PersetujuanButtonBuka.png"), now == targets) << "after tap " << i;
    }
    EXPECT_EQ(slots(), c.slots);
    EXPECT_EQ(shown("PersetujuanButtonUndo.png"), c.undo);
    EXPECT_EQ(shown("PersetujuanButtonBuka.png"), c.open);
    EXPECT_EQ(choicesShown(), c.choices);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ParentalGatePicksTest, testing::ValuesIn(kPickCases),
                         test::NamedBy<&PickCase::name>());

TEST(ParentalGateTargets, TheFirstTwoDifferAndTheThirdMayRepeatEither) {
    int repeats = 0;
    constexpr int kDraws = 500;
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
        eng::seedRandom(seed);
        const ScenePersetujuan::Objects t = ScenePersetujuan::drawTargets();
        for (int object : t) {
            EXPECT_GE(object, 1);
            EXPECT_LE(object, 5);
        }
        EXPECT_NE(t[0], t[1]);
        repeats += t[2] == t[0] || t[2] == t[1];
    }
    // Two draws in five.
    EXPECT_GT(repeats, kDraws * 3 / 10);
    EXPECT_LT(repeats, kDraws * 5 / 10);
}

// A second choice tapped while the first bounces waits its turn: it is not picked.
TEST_F(ParentalGateTest, AChoiceTappedWhileAnotherBouncesIsIgnored) {
    open({1, 2, 3});
    tap(gate::choice(1));
    advance(0.1f);
    tap(gate::choice(2));
    advance(0.5f);
    EXPECT_EQ(slots(), std::vector<int>{1});
    EXPECT_EQ(played("sfx/touch"), 1);
}

// Choices wide enough to overlap: a tap on two of them picks the first only, also into
// the last free slot.
TEST_F(ParentalGateTest, OverlappingChoicesPickTheFirstHitOnly) {
    for (int object = 1; object <= 5; ++object)
        addPicture("PersetujuanPilihan" + std::to_string(object) + ".png", 300, 120);
    open({4, 5, 1});
    const eng::Vec2 betweenOneAndTwo{302, 235};
    press(betweenOneAndTwo);
    EXPECT_EQ(slots(), std::vector<int>{1});
    press(betweenOneAndTwo);
    press(betweenOneAndTwo);
    press(betweenOneAndTwo);
    EXPECT_EQ(slots(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(played("sfx/touch"), 3);
}

// With every slot filled, a pick that still arrives has no place to go: nothing changes.
TEST_F(ParentalGateTest, APickWithEverySlotFilledChangesNothing) {
    open({1, 2, 3});
    for (int object : {1, 2, 3}) press(gate::choice(object));
    gateLayer()->choose(5);
    EXPECT_EQ(slots(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(shown("PersetujuanButtonBuka.png"));
    EXPECT_EQ(played("sfx/touch"), 3);
    // The choice is ready again, and undo still works.
    press(gate::kUndo);
    press(gate::choice(5));
    EXPECT_EQ(slots(), (std::vector<int>{1, 2, 5}));
}

}  // namespace
