// Taps on the picture: the targets in hit-test order, busy targets letting the tap
// through, and automatic reading, which takes no taps.
#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemToggle.h"
#include "services/CustomVar.h"
#include "services/screen/HitTest.h"
#include "tests/story/StoryPageTest.h"
#include "tests/story/StoryPages.h"

namespace {

// A target of pages 2 to 9: its rectangle as the page's art needs it, and whether it is busy.
struct PageTarget {
    const char* label;
    // Also tells which page a row belongs to: the corner test compares these pointers to find rows
    // of the same page.
    eng::Scene* (*scene)();
    eng::Rect rect;
    bool (*busy)(const eng::Node* page);
};

// Turns a page's ready flag into a plain function, so that rows for different page classes fit in
// one table. The cast is unchecked: Page must be the class that the row's scene builds, or the
// flag is read from the wrong type.
template <class Page, bool Page::*ready>
bool targetBusy(const eng::Node* page) {
    return !(static_cast<const Page*>(page)->*ready);
}

using namespace test::pages;

// Each page's targets in its hit-test order; page 7's monkey comes first.
const PageTarget kPageTargets[] = {
    {"2 monkey", P2::scene, {542, 180, 250, 300}, targetBusy<P2, &P2::readyMonyet>},
    {"2 monkey's banana", P2::scene, {796, 172, 150, 150}, targetBusy<P2, &P2::readyPisangMonyet>},
    {"2 turtle", P2::scene, {21, 120, 270, 300}, targetBusy<P2, &P2::readyKuraKura>},
    {"2 turtle's banana", P2::scene, {282, 127, 100, 200}, targetBusy<P2, &P2::readyPisangKura>},
    {"2 mouse-deer", P2::scene, {97, 497, 150, 150}, targetBusy<P2, &P2::readyKancil>},
    {"2 mango 1", P2::scene, {574, 624, 100, 100}, targetBusy<P2, &P2::readyMangga1>},
    {"2 mango 2", P2::scene, {685, 659, 100, 100}, targetBusy<P2, &P2::readyMangga2>},
    {"2 duck", P2::scene, {834, 423, 150, 150}, targetBusy<P2, &P2::readyBebek>},
    {"2 stones", P2::scene, {437, -11, 100, 300}, targetBusy<P2, &P2::readyBatu>},
    {"2 orange 1", P2::scene, {-1, 667, 100, 100}, targetBusy<P2, &P2::readyJeruk1>},
    {"2 orange 2", P2::scene, {110, 666, 100, 100}, targetBusy<P2, &P2::readyJeruk2>},
    {"2 orange 3", P2::scene, {234, 625, 100, 100}, targetBusy<P2, &P2::readyJeruk3>},
    {"3 monkey", P3::scene, {720, 419, 200, 150}, targetBusy<P3, &P3::readyMonyet>},
    {"3 monkey's banana tree", P3::scene, {663, 274, 150, 150}, targetBusy<P3, &P3::readyPisangMonyet>},
    {"3 turtle", P3::scene, {238, 117, 350, 400}, targetBusy<P3, &P3::readyKuraKura>},
    {"3 turtle's banana tree", P3::scene, {75, 79, 150, 200}, targetBusy<P3, &P3::readyPisangKura>},
    {"3 bird", P3::scene, {7, 563, 120, 150}, targetBusy<P3, &P3::readyBurung>},
    {"3 squirrel", P3::scene, {85, 371, 100, 150}, targetBusy<P3, &P3::readyTupai>},
    {"3 raccoon", P3::scene, {461, 522, 130, 150}, targetBusy<P3, &P3::readyRakun>},
    {"3 rambutan", P3::scene, {777, 671, 100, 100}, targetBusy<P3, &P3::readyMonyet>},
    {"4 turtle", P4::scene, {96, 118, 200, 350}, targetBusy<P4, &P4::readyKuraKura>},
    {"4 banana tree", P4::scene, {235, 465, 200, 300}, targetBusy<P4, &P4::readyPisang>},
    {"4 monkey", P4::scene, {620, 118, 400, 300}, targetBusy<P4, &P4::readyMonyet>},
    {"4 rabbit", P4::scene, {426, 359, 80, 250}, targetBusy<P4, &P4::readyKelinci>},
    {"4 squirrel", P4::scene, {495, 325, 100, 150}, targetBusy<P4, &P4::readyTupai>},
    {"4 crocodile", P4::scene, {596, 420, 400, 150}, targetBusy<P4, &P4::readyBuaya>},
    {"4 mango 1", P4::scene, {569, 631, 100, 100}, targetBusy<P4, &P4::readyMangga1>},
    {"4 mango 2", P4::scene, {676, 656, 100, 100}, targetBusy<P4, &P4::readyMangga2>},
    {"4 orange 1", P4::scene, {1, 666, 100, 100}, targetBusy<P4, &P4::readyJeruk1>},
    {"4 orange 2", P4::scene, {105, 667, 100, 100}, targetBusy<P4, &P4::readyJeruk2>},
    {"4 orange 3", P4::scene, {792, 665, 100, 100}, targetBusy<P4, &P4::readyJeruk3>},
    {"5 girl turtle", P5::scene, {233, 364, 200, 200}, targetBusy<P5, &P5::readyKuraCewek>},
    {"5 sporty turtle", P5::scene, {584, 111, 300, 250}, targetBusy<P5, &P5::readyKuraTopi>},
    {"5 turtle", P5::scene, {203, 134, 300, 250}, targetBusy<P5, &P5::readyKuraKura>},
    {"5 bat", P5::scene, {362, 596, 120, 100}, targetBusy<P5, &P5::readyKelelawar>},
    {"5 rabbit", P5::scene, {746, 476, 120, 220}, targetBusy<P5, &P5::readyKelinci>},
    {"5 snail", P5::scene, {857, 323, 160, 120}, targetBusy<P5, &P5::readySiput>},
    {"5 beetle", P5::scene, {896, 140, 100, 100}, targetBusy<P5, &P5::readyKumbang>},
    {"5 squirrel", P5::scene, {31, 572, 100, 100}, targetBusy<P5, &P5::readyTupai>},
    {"5 banana tree", P5::scene, {489, 422, 150, 350}, targetBusy<P5, &P5::readyPisang>},
    {"6 monkey", P6::scene, {644, 462, 250, 250}, targetBusy<P6, &P6::readyMonyet>},
    {"6 turtle", P6::scene, {536, 178, 180, 200}, targetBusy<P6, &P6::readyKuraKura>},
    {"6 hatted turtle", P6::scene, {411, 224, 100, 100}, targetBusy<P6, &P6::readyKuraTopi>},
    {"6 girl turtle", P6::scene, {205, 275, 100, 100}, targetBusy<P6, &P6::readyKuraCewek>},
    {"6 mole", P6::scene, {150, 494, 200, 150}, targetBusy<P6, &P6::readyTikusTanah>},
    {"6 crab", P6::scene, {68, 355, 150, 120}, targetBusy<P6, &P6::readyKepiting>},
    {"6 frog", P6::scene, {486, 381, 150, 180}, targetBusy<P6, &P6::readyKatak>},
    {"7 monkey, first peel", P7::scene, {619, 453, 200, 200}, targetBusy<P7, &P7::readyKulitPisang1>},
    {"7 turtle", P7::scene, {454, 182, 150, 150}, targetBusy<P7, &P7::readyKuraKura>},
    {"7 sporty turtle", P7::scene, {274, 164, 180, 150}, targetBusy<P7, &P7::readyKuraTopi>},
    {"7 girl turtle", P7::scene, {74, 175, 200, 150}, targetBusy<P7, &P7::readyKuraCewek>},
    {"7 crocodile", P7::scene, {24, 461, 250, 120}, targetBusy<P7, &P7::readyBuaya>},
    {"7 rabbit and squirrel", P7::scene, {854, 345, 150, 200}, targetBusy<P7, &P7::readyKelinciTupai>},
    {"7 hen", P7::scene, {434, 376, 100, 100}, targetBusy<P7, &P7::readyAyam>},
    {"7 flower 1", P7::scene, {0, 320, 50, 80}, targetBusy<P7, &P7::readyBunga1>},
    {"7 flower 2", P7::scene, {54, 320, 50, 80}, targetBusy<P7, &P7::readyBunga2>},
    {"7 flower 3", P7::scene, {107, 320, 50, 80}, targetBusy<P7, &P7::readyBunga3>},
    {"7 flower 4", P7::scene, {166, 320, 50, 80}, targetBusy<P7, &P7::readyBunga4>},
    {"7 flower 5", P7::scene, {223, 320, 50, 80}, targetBusy<P7, &P7::readyBunga5>},
    {"7 flower 6", P7::scene, {279, 320, 50, 80}, targetBusy<P7, &P7::readyBunga6>},
    {"7 flower 7", P7::scene, {337, 320, 50, 80}, targetBusy<P7, &P7::readyBunga7>},
    {"7 flower 8", P7::scene, {390, 320, 50, 80}, targetBusy<P7, &P7::readyBunga8>},
    {"8 turtles", P8::scene, {390, 100, 210, 330}, targetBusy<P8, &P8::readyKuraKura>},
    {"8 monkey", P8::scene, {612, 400, 200, 200}, targetBusy<P8, &P8::readyMonyet>},
    {"8 bananas", P8::scene, {812, 400, 200, 200}, targetBusy<P8, &P8::readyPisang>},
    {"9 monkey", P9::scene, {651, 136, 300, 300}, targetBusy<P9, &P9::readyMonyet>},
    {"9 turtle", P9::scene, {333, 122, 250, 200}, targetBusy<P9, &P9::readyKuraKura>},
    {"9 sporty turtle", P9::scene, {164, 146, 170, 200}, targetBusy<P9, &P9::readyKuraTopi>},
    {"9 girl turtle", P9::scene, {15, 176, 150, 200}, targetBusy<P9, &P9::readyKuraCewek>},
    {"9 rabbit", P9::scene, {412, 348, 100, 250}, targetBusy<P9, &P9::readyKelinci>},
    {"9 squirrel", P9::scene, {310, 346, 100, 150}, targetBusy<P9, &P9::readyTupai>},
    {"9 banana leaves", P9::scene, {929, 165, 100, 300}, targetBusy<P9, &P9::readyPisang>},
};

// Home, Previous, Next and the two switches take a touch on them themselves.
bool underAButton(const StoryPage* page, const eng::Vec2& at) {
    // A hidden item is passed over, so a point on it still counts as free for the picture's
    // targets.
    const auto& items = page->buttons()->getChildren();
    return std::any_of(items.begin(), items.end(),
                       [&](const eng::Node* item) { return item->isVisible() && isTouched(item, at); });
}

// Adds a compact reading of page 1's ready flags to the story page fixture. It reads through
// page1, so openPageOne() must have run first.
class TapTargetsTest : public test::StoryPageTest {
protected:
    // Which targets are busy, as letters M(onkey) K(turtle) R(fox) A(pple) B(flowers).
    std::string busy() const {
        // Letters are added in a fixed order, not in the order of the taps: turtle then monkey
        // still reads "MK". An empty string means that all five targets are ready.
        std::string letters;
        if (!page1->readyMonyet) letters += 'M';
        if (!page1->readyKuraKura) letters += 'K';
        if (!page1->readyRubah) letters += 'R';
        if (!page1->readyApel) letters += 'A';
        if (!page1->readyBunga) letters += 'B';
        return letters;
    }
};

// Taps one point three times. The first tap starts the front target, the second falls through to
// the next one because the front is busy, and the third finds both busy and changes nothing.
TEST_F(TapTargetsTest, OverlappingRectanglesPlayTheFirstReadyTargetInOrder) {
    const struct {
        const char* label;
        // At (600, 300) the monkey (x 488 to 788, y 269 to 669) covers the turtle (x 243 to 743, y
        // 74 to 374). At x = 770 the turtle has ended and the flowers, from x = 763, are next.
        // (488, 269) is the monkey's own lower left corner, so its edges must belong to it.
        eng::Vec2 at;
        const char* afterEachTap[3];
    } cases[] = {
        {"monkey over turtle", {600, 300}, {"M", "MK", "MK"}},
        {"monkey over flowers", {770, 300}, {"M", "MB", "MB"}},
        {"edges count", {488, 269}, {"M", "MK", "MK"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh page for each case, as targets left busy by the last one would let the taps
        // through.
        openPageOne();
        for (const char* expected : c.afterEachTap) {
            tap(c.at);
            EXPECT_EQ(busy(), expected);
        }
    }
}

TEST_F(TapTargetsTest, EachTargetAnswersInsideItsRectangleOnly) {
    // Points held by a single rectangle or by none. The fox spans x 9 to 209 and y 386 to 686, so
    // (209, 686) still belongs to it while (210, 500) is one unit too far right. (500, 720) lies
    // above the apple, whose top at y = 711 is the highest of the five.
    const struct {
        eng::Vec2 at;
        const char* busy;
    } cases[] = {
        {{300, 150}, "K"}, {{100, 500}, "R"}, {{342, 661}, "A"},
        {{900, 250}, "B"}, {{209, 686}, "R"},  // the fox's top right corner
        {{500, 720}, ""},                      // outside every rectangle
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
    // The order matters: expected() returns the first rectangle that holds the point, as the page
    // does when nothing is busy yet.
    const struct {
        char letter;
        eng::Rect rect;
    } targets[] = {
        {'M', {488, 269, 300, 400}}, {'K', {243, 74, 500, 300}},  {'R', {9, 386, 200, 300}},
        {'A', {292, 611, 100, 100}}, {'B', {763, 185, 220, 200}},
    };
    // Must agree with the 80 x 80 button picture from SetUp. The fox's top left corner (9, 686)
    // falls inside it, so both points tried there are skipped.
    const eng::Rect home{7, 670, 80, 80};
    // Leaves busy targets out of account, which holds only because each point is tapped on a newly
    // opened page. Its empty string matches busy() when no target was hit.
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
                // A negative step goes into the rectangle and a positive one out of it. For the
                // monkey's lower left corner (488, 269), -0.5 gives (488.5, 269.5), which is the
                // monkey's, and 0.5 gives (487.5, 268.5), which is outside it but still on the
                // turtle, so "K" is expected.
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

// Pages 2 to 9, each target in its page's hit-test order: a tap just inside each corner
// of its rectangle starts it on a fresh page, but where an earlier target's rectangle or
// a button holds the point.
TEST_F(TapTargetsTest, EveryCornerOnPagesTwoToNineStartsItsTarget) {
    // With its pictures a page opens without writing down each missing one.
    for (const placeholders::AssetSet* set :
         {&placeholders::kPage2, &placeholders::kPage3, &placeholders::kPage4, &placeholders::kPage5,
          &placeholders::kPage6, &placeholders::kPage7, &placeholders::kPage8, &placeholders::kPage9})
        addPlaceholders(*set);
    // Walks by iterator so that the rows before the current one can be searched as the range from
    // the beginning up to target. This is why rows of one page must stay in hit-test order.
    for (auto target = std::begin(kPageTargets); target != std::end(kPageTargets); ++target) {
        const eng::Rect& r = target->rect;
        // The corners are pulled in by half a unit to stay clear of the edges. Some have negative
        // coordinates, such as the lower corners of "2 stones" at y = -10.5.
        for (const eng::Vec2& corner :
             {eng::Vec2(r.getMinX() + 0.5f, r.getMinY() + 0.5f), eng::Vec2(r.getMaxX() - 0.5f, r.getMinY() + 0.5f),
              eng::Vec2(r.getMinX() + 0.5f, r.getMaxY() - 0.5f), eng::Vec2(r.getMaxX() - 0.5f, r.getMaxY() - 0.5f)}) {
            // The top right corner of "3 monkey's banana tree", (812.5, 423.5), lies in the
            // monkey's rectangle, which begins at (720, 419). The monkey would take that tap, so
            // the point says nothing about the tree and is skipped.
            const bool underAnEarlier = std::any_of(std::begin(kPageTargets), target, [&](const PageTarget& earlier) {
                return earlier.scene == target->scene && earlier.rect.containsPoint(corner);
            });
            if (underAnEarlier) continue;
            SCOPED_TRACE(testing::Message() << target->label << " (" << corner.x << ", " << corner.y << ")");
            // A new page for each corner, so the flag is ready before the tap and a busy flag
            // afterwards comes from this page alone.
            auto* opened = runScene(target->scene())->getChildByTag<StoryPage*>(1);
            // Can be asked only now, since the buttons' places are read from the opened page,
            // while the overlap above needs just the table.
            if (underAButton(opened, corner)) continue;
            tap(corner);
            // Looks at the row's own flag and no other. "3 rambutan" and "3 monkey" share
            // readyMonyet, so for these two the check does not tell which of them was started.
            EXPECT_TRUE(target->busy(opened));
        }
    }
}

TEST_F(TapTargetsTest, ABusyTargetIgnoresTapsUntilItsAnimationEnds) {
    openPageOne();
    tap({342, 661});
    advance(1.2f);  // the apple lies on the ground
    tap({342, 661});
    const auto names = sounds();
    // Counted after both taps: a restart would have played the sound a second time.
    EXPECT_EQ(std::count(names.begin(), names.end(), "sfx/Shared/01Apel1"), 1);
    advance(1.3f);
    // Covers all five flags, so it also shows that the apple's finish started no other target.
    EXPECT_EQ(busy(), "");
    tap({342, 661});
    EXPECT_EQ(busy(), "A");
}

// Hands the touches straight to the page's handler, because tap() would not show whether the page
// claimed them. Claiming a touch and starting a target are separate results: a touch on bare
// picture is claimed although nothing plays.
TEST_F(TapTargetsTest, ThePageTakesEveryTouchExceptInAutomaticReading) {
    const struct {
        const char* label;
        bool autoPlay;
        // The busy case needs three: the first starts the monkey, the second the turtle, and the
        // third finds nothing ready under it yet is still taken.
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
        // Set before the page opens, since in automatic reading the monkey is already busy once it
        // has opened. Both switches are shared statics, so each case sets them anew instead of
        // inheriting the last case's values.
        CustomVar::autoPlay = c.autoPlay;
        CustomVar::playVoice = true;
        openPageOne();
        bool taken = false;
        for (const eng::Vec2& at : c.taps) {
            eng::Touch touch(0, at, at);
            // Overwritten by each touch, so the value left is that of the last one.
            taken = page1->onTouchBegan(&touch, nullptr);
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(busy(), c.busy);
    }
}

// The chain's head keeps the monkey busy from the start, so "M" is the baseline here and the taps
// must leave it unchanged.
TEST_F(TapTargetsTest, AutomaticReadingTakesNoTapsAndHidesTheVoiceSwitch) {
    CustomVar::autoPlay = true;
    CustomVar::playVoice = true;
    openPageOne();
    EXPECT_FALSE(page1->voiceSwitch()->isVisible());
    EXPECT_EQ(busy(), "M");  // the chain has begun
    // In reading by hand these two points start the turtle and the flowers, which would turn the
    // answer into "MKB".
    tap({300, 150});
    tap({900, 250});
    EXPECT_EQ(busy(), "M");
    // The hidden switch still has a position, so the tap lands where it would be; an index still
    // at 0 shows that it did not toggle.
    press(page1->voiceSwitch());  // hidden: the menu passes the touch by
    EXPECT_EQ(page1->voiceSwitch()->getSelectedIndex(), 0u);
}

}  // namespace
