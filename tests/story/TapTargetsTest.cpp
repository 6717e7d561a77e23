// Taps on the picture: the targets in hit-test order, busy targets letting the tap
// through, and automatic reading, which takes no taps.
#include <algorithm>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/nodes/MenuItemToggle.h"
#include "services/CustomVar.h"
#include "tests/story/StoryPageTest.h"

namespace {

class TapTargetsTest : public test::StoryPageTest {
protected:
    // Which targets are busy, as letters M(onkey) K(turtle) R(fox) A(pple) B(flowers).
    std::string busy() const {
        std::string letters;
        if (!page1->readyMonyet) letters += 'M';
        if (!page1->readyKuraKura) letters += 'K';
        if (!page1->readyRubah) letters += 'R';
        if (!page1->readyApel) letters += 'A';
        if (!page1->readyBunga) letters += 'B';
        return letters;
    }
};

TEST_F(TapTargetsTest, OverlappingRectanglesPlayTheFirstReadyTargetInOrder) {
    const struct {
        const char* label;
        eng::Vec2 at;
        const char* afterEachTap[3];
    } cases[] = {
        {"monkey over turtle", {600, 300}, {"M", "MK", "MK"}},
        {"monkey over flowers", {770, 300}, {"M", "MB", "MB"}},
        {"edges count", {488, 269}, {"M", "MK", "MK"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        openPageOne();
        for (const char* expected : c.afterEachTap) {
            tap(c.at);
            EXPECT_EQ(busy(), expected);
        }
    }
}

TEST_F(TapTargetsTest, EachTargetAnswersInsideItsRectangleOnly) {
    const struct {
        eng::Vec2 at;
        const char* busy;
    } cases[] = {
        {{300, 150}, "K"}, {{100, 500}, "R"}, {{342, 661}, "A"}, {{900, 250}, "B"},
        {{209, 686}, "R"},  // the fox's top right corner
        {{500, 720}, ""},   // outside every rectangle
        {{210, 500}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.at.x << ", " << c.at.y << ")");
        openPageOne();
        tap(c.at);
        EXPECT_EQ(busy(), c.busy);
    }
}

// Page 1's rectangles as the page's art needs them, in hit-test order. A tap just inside
// and just outside each corner plays the first of them that holds the point (the fox's
// top left corner lies under Home, which takes the touch itself).
TEST_F(TapTargetsTest, EveryCornerOfEveryRectangleIsWhereThePictureNeedsIt) {
    const struct {
        char letter;
        eng::Rect rect;
    } targets[] = {
        {'M', {488, 269, 300, 400}}, {'K', {243, 74, 500, 300}}, {'R', {9, 386, 200, 300}},
        {'A', {292, 611, 100, 100}}, {'B', {763, 185, 220, 200}},
    };
    const eng::Rect home{7, 670, 80, 80};
    auto expected = [&](const eng::Vec2& at) {
        for (const auto& target : targets)
            if (target.rect.containsPoint(at)) return std::string(1, target.letter);
        return std::string();
    };
    for (const auto& target : targets) {
        const eng::Rect& r = target.rect;
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                // sx, sy point outwards from the rectangle's centre towards this corner.
                const eng::Vec2 corner(sx < 0 ? r.getMinX() : r.getMaxX(), sy < 0 ? r.getMinY() : r.getMaxY());
                for (const float step : {-0.5f, 0.5f}) {
                    const eng::Vec2 at = corner + eng::Vec2(sx * step, sy * step);
                    if (home.containsPoint(at)) continue;
                    SCOPED_TRACE(testing::Message() << target.letter << " (" << at.x << ", " << at.y << ")");
                    openPageOne();
                    tap(at);
                    EXPECT_EQ(busy(), expected(at));
                }
            }
        }
    }
}

TEST_F(TapTargetsTest, ABusyTargetIgnoresTapsUntilItsAnimationEnds) {
    openPageOne();
    tap({342, 661});
    advance(1.2f);  // the apple lies on the ground
    tap({342, 661});
    const auto names = sounds();
    EXPECT_EQ(std::count(names.begin(), names.end(), "sfx/Shared/01Apel1"), 1);
    advance(1.3f);
    EXPECT_EQ(busy(), "");
    tap({342, 661});
    EXPECT_EQ(busy(), "A");
}

TEST_F(TapTargetsTest, ThePageTakesEveryTouchExceptInAutomaticReading) {
    const struct {
        const char* label;
        bool autoPlay;
        std::vector<eng::Vec2> taps;  // the last one is the touch looked at
        bool taken;
        const char* busy;
    } cases[] = {
        {"a target", false, {{300, 150}}, true, "K"},
        {"outside every rectangle", false, {{500, 720}}, true, ""},
        {"every target under it busy", false, {{600, 300}, {600, 300}, {600, 300}}, true, "MK"},
        {"automatic reading", true, {{300, 150}}, false, "M"},  // only the chain's head plays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CustomVar::autoPlay = c.autoPlay;
        CustomVar::playVoice = true;
        openPageOne();
        bool taken = false;
        for (const eng::Vec2& at : c.taps) {
            eng::Touch touch(0, at, at);
            taken = page1->onTouchBegan(&touch, nullptr);
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(busy(), c.busy);
    }
}

TEST_F(TapTargetsTest, AutomaticReadingTakesNoTapsAndHidesTheVoiceSwitch) {
    CustomVar::autoPlay = true;
    CustomVar::playVoice = true;
    openPageOne();
    EXPECT_FALSE(page1->voiceSwitch()->isVisible());
    EXPECT_EQ(busy(), "M");  // the chain has begun
    tap({300, 150});
    tap({900, 250});
    EXPECT_EQ(busy(), "M");
    press(page1->voiceSwitch());  // hidden: the menu passes the touch by
    EXPECT_EQ(page1->voiceSwitch()->getSelectedIndex(), 0u);
}

}  // namespace
