// The stand-in book as a person sees it, on real pixels: the ending's moral drawn, a
// letter tile showing its letter, the two pictures of a find-the-differences pair
// differing at the game's spots and alike elsewhere, every narration line of every
// page inside the screen, and the tap targets under the narration panel and Home in
// sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "engine/scene/Director.h"
#include "games/SceneGamePerbedaan.h"
#include "games/SceneGameTebakKata.h"
#include "services/screen/Destinations.h"
#include "story/SceneTamat.h"
#include "story/StoryPage.h"
#include "tests/engine/backends/sdl/render/DrawingTest.h"
#include "tests/support/app/ScreenTest.h"

namespace {

using eng::Color3B;
using eng::Color4B;
using eng::Vec2;

// Works from the node's own space, where its box starts at 0,0, so the position and scale of the
// node and its parents come in only through the transform. The result is in design points, the
// unit that the pixel readers below take.
eng::Rect worldBox(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect(eng::Rect(0, 0, size.width, size.height));
}

// The larger of the two lower edges and the smaller of the two upper ones bound the shared part.
// Spans 0 to 100 and 60 to 200 share 60 to 100, a width of 40. For 0 to 50 and 60 to 200 the
// difference is -10, which the clamp turns into an empty width of 0.
eng::Rect overlap(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen's layer in the scene, tagged or not.
template <class Screen>
Screen* screenIn(eng::Scene* scene) {
    // Looks only at the scene's direct children and returns the first of the wanted type. With
    // none it gives null, so the tests assert on the result before they use it.
    for (eng::Node* child : scene->getChildren())
        if (auto* screen = dynamic_cast<Screen*>(child)) return screen;
    return nullptr;
}

// Pure red passes, while white and pale pinks fail on green and blue, so the soft rim of a red
// letter on a light ground is not counted.
bool red(const Color4B& p) { return p.r > 180 && p.g < 70 && p.b < 70; }
bool dark(const Color4B& p) { return p.r < 100 && p.g < 100 && p.b < 100; }

// Fonts are written here for every test, while each test adds the pictures of its own screens
// before it runs a scene that shows them.
class StandInBookDrawingTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::string error;
        // A fatal failure here keeps the test body from running, so no test measures words drawn
        // without their fonts.
        ASSERT_TRUE(placeholders::writeFonts(assets(), &error)) << error;
    }

    // Pixels of the box (design points) that pass the test.
    int count(const eng::Rect& box, const std::function<bool(const Color4B&)>& passes) const {
        int n = 0;
        // Samples lie half a point in from the box's lower edges and one point apart, so a box
        // from 0 to 2 is read at 0.5 and 1.5. An empty box gives 0.
        for (float y = box.getMinY() + 0.5f; y < box.getMaxY(); ++y)
            for (float x = box.getMinX() + 0.5f; x < box.getMaxX(); ++x) n += passes(screen.at({x, y}));
        return n;
    }

    // The box's pixels (design points), row after row.
    std::vector<Color4B> pixels(const eng::Rect& box) const {
        std::vector<Color4B> all;
        // The walk is the same as in count(), and two calls with one box give lists of equal
        // length and order, so an index stands for the same point in both.
        for (float y = box.getMinY() + 0.5f; y < box.getMaxY(); ++y)
            for (float x = box.getMinX() + 0.5f; x < box.getMaxX(); ++x) all.push_back(screen.at({x, y}));
        return all;
    }

    // Holds what the last draw() put there. Pixels wanted from an earlier drawing must be copied
    // out before the next one.
    test::Screen screen;
};

TEST_F(StandInBookDrawingTest, TheEndingPageShowsItsHeadingAndItsMoral) {
    addPlaceholders(placeholders::kEnding);
    auto* ending = screenIn<SceneTamat>(runScene(Destinations::scene(Destination::Ending)));
    ASSERT_NE(ending, nullptr);
    advance(0.5f);
    screen.draw();
    for (const eng::Label* label : {ending->heading, ending->moral}) {
        // The ink is the label's own colour, so the test needs no change when the screen's colours
        // do.
        const Color3B ink = label->getColor();
        const int inked = count(worldBox(label), [&](const Color4B& p) { return test::near(p, ink, 40); });
        EXPECT_GT(inked, 400) << label->getString();
    }
}

TEST_F(StandInBookDrawingTest, ALetterTileShowsItsLetterLarge) {
    addPlaceholders(placeholders::kSpellTheWord);
    auto* game = screenIn<SceneGameTebakKata>(runScene(Destinations::scene(Destination::SpellTheWord)));
    ASSERT_NE(game, nullptr);
    advance(4.5f);
    auto* tile = game->getChildByTag<eng::Sprite*>(SceneGameTebakKata::kFirstTileTag);
    // The tile is checked before its texture, and the assertion ends the test if either is
    // missing, since the lines below use both.
    ASSERT_TRUE(tile && tile->getTexture());
    screen.draw();
    // Inside the outline, the rows that hold ink: a letter spans most of the tile's height.
    const eng::Rect box = worldBox(tile);
    int inkedRows = 0;
    // Each round counts dark pixels in a strip one point high, 6 points in from each side to leave
    // out the outline. A row adds 1 however much ink it holds. A tile 100 points high has 88 rows
    // looked at, and more than 50 of them must hold ink.
    for (float y = box.getMinY() + 6; y < box.getMaxY() - 6; ++y)
        inkedRows += count({box.getMinX() + 6, y, box.size.width - 12, 1}, dark) > 0;
    EXPECT_GT(inkedRows, box.size.height / 2) << tile->getTexture()->getPath();
}

TEST_F(StandInBookDrawingTest, ThePicturesOfAPairDifferAtTheSpotsAndNowhereElse) {
    using Game = SceneGamePerbedaan;
    addPlaceholders(placeholders::kFindTheDifferences);
    auto* game = screenIn<Game>(runScene(Destinations::scene(Destination::FindTheDifferences)));
    ASSERT_NE(game, nullptr);
    advance(6);
    // Pairs are numbered from 1 and kSpots from 0. A pair of 0 would turn into a huge index below,
    // so the test stops here first.
    ASSERT_GE(game->pair(), 1);
    screen.draw();
    // The step from a point on the left picture to the same point on the right one. Spots are
    // given by rectB, on the right picture, so the step is taken off to reach the left.
    const Vec2 rightOfLeft = Game::kRightAt - Game::kLeftAt;
    for (const Game::SpotPair& spot : Game::kSpots[static_cast<size_t>(game->pair() - 1)]) {
        const Vec2 onB{spot.rectB.getMidX(), spot.rectB.getMidY()};
        const Color4B b = screen.at(onB), a = screen.at(onB - rightOfLeft);
        // The middles must be further apart than a tolerance of 40, while the points clear of the
        // spots must agree within 6. A faint difference at a spot therefore fails, and so does a
        // slight mismatch elsewhere.
        EXPECT_FALSE(test::near(b, {a.r, a.g, a.b}, 40)) << "spot at " << onB.x << "," << onB.y << ": " << b;
    }
    // Clear of every spot, the two pictures look alike.
    for (const Vec2 onA : {Vec2{60, 600}, Vec2{480, 170}, Vec2{262, 160}}) {
        const Color4B a = screen.at(onA), b = screen.at(onA + rightOfLeft);
        EXPECT_TRUE(test::near(b, {a.r, a.g, a.b}, 6)) << onA.x << "," << onA.y << ": " << a << " and " << b;
    }
}

TEST_F(StandInBookDrawingTest, NoNarrationLineReachesTheScreensEdge) {
    namespace p = placeholders;
    for (const p::AssetSet* set : {&p::kStoryFrame, &p::kPage1, &p::kPage2, &p::kPage3, &p::kPage4, &p::kPage5,
                                   &p::kPage6, &p::kPage7, &p::kPage8, &p::kPage9})
        addPlaceholders(*set);
    for (int number = 1; number <= Destinations::kPageCount; ++number) {
        eng::Scene* scene = runScene(Destinations::scene(Destinations::page(number)));
        auto* page = screenIn<StoryPage>(scene);
        ASSERT_NE(page, nullptr);
        // Painted red before the drawing so that red() can pick the words out by colour.
        for (int i = 0; i < StoryPage::kLineCount; ++i) page->narrationLine(i)->setColor(Color3B::RED);
        screen.draw();
        for (int i = 0; i < StoryPage::kLineCount; ++i) {
            // Only the height of this box is used. The counts below run over the screen's width,
            // so words reaching beyond the label's own box are still seen.
            const eng::Rect rows = worldBox(page->narrationLine(i));
            // Without this a line that was not drawn at all would pass the edge check below.
            EXPECT_GT(count({0, rows.getMinY(), 1024, rows.size.height}, red), 100) << number << " " << i + 1;
            // Two columns at each side are read, at x 0.5 and 1.5 and at 1022.5 and 1023.5. A
            // single red pixel there means that the line touches the edge.
            const int atEdges = count({0, rows.getMinY(), 2, rows.size.height}, red) +
                                count({1022, rows.getMinY(), 2, rows.size.height}, red);
            EXPECT_EQ(atEdges, 0) << "page " << number << " line " << i + 1 << ": "
                                  << page->narrationLine(i)->getString();
        }
        eng::Director::getInstance()->reset();
    }
}

// In read-alone mode the panel and Home stand over tap targets: what lies under them
// shows through (hidden, the target leaves most of its box drawn otherwise).
TEST_F(StandInBookDrawingTest, TheTapTargetsUnderThePanelAndHomeShowThrough) {
    namespace p = placeholders;
    for (const p::AssetSet* set : {&p::kStoryFrame, &p::kPage1, &p::kPage2, &p::kPage3, &p::kPage4, &p::kPage5})
        addPlaceholders(*set);
    struct Row {
        int page;
        const char* picture;
        // Counted over both covers together; pictures of the same name that stand clear of them
        // are left out.
        int underPanelOrHome;  // how many of the page's pictures of this name
    };
    for (const Row& row : {Row{1, "Apel.png", 1}, Row{2, "BuahJeruk01.png", 3}, Row{2, "Mangga01.png", 2},
                           Row{3, "Rambutan.png", 1}, Row{4, "BuahJeruk01.png", 3}, Row{4, "BuahMangga01.png", 2},
                           Row{4, "PisangPohon.png", 1}, Row{5, "Kelelawar.png", 1}}) {
        auto* page = screenIn<StoryPage>(runScene(Destinations::scene(Destinations::page(row.page))));
        ASSERT_NE(page, nullptr);
        advance(0.5f);
        const eng::Rect panel = worldBox(page->panel()), home = worldBox(page->homeButton());
        int under = 0;
        // n goes through all the page's pictures of this name until pictureUnder() gives null,
        // including those skipped below, so in a failure message it is the picture's place among
        // them and not among the covered ones.
        for (int n = 0; eng::Sprite* target = pictureUnder(page, row.picture, n); ++n) {
            const eng::Rect box = worldBox(target);
            if (!box.intersectsRect(panel) && !box.intersectsRect(home)) continue;
            ++under;
            // Only the part in front of which the panel or Home stands.
            const eng::Rect& front = box.intersectsRect(panel) ? panel : home;
            const eng::Rect covered = overlap(box, front);
            // The covered part is drawn with the target and then without it, and whatever differs
            // is the target showing through. The first pixels are copied before the second drawing
            // replaces them.
            screen.draw();
            const std::vector<Color4B> shown = pixels(covered);
            target->setVisible(false);
            screen.draw();
            // Can come before the pixels are read, because they belong to the drawing already
            // made. The target is back in place for the next round.
            target->setVisible(true);
            const std::vector<Color4B> away = pixels(covered);
            int changed = 0;
            for (size_t i = 0; i < shown.size(); ++i)
                changed += !test::near(away[i], {shown[i].r, shown[i].g, shown[i].b}, 12);
            // More than half must change: of a covered part of 40 by 30 points, 1200 pixels, at
            // least 601. An empty part fails too, as 0 is not greater than 0.
            EXPECT_GT(changed, static_cast<int>(shown.size()) / 2)
                << "page " << row.page << " " << row.picture << " " << n << " at " << box.getMidX() << ","
                << box.getMidY();
        }
        // Keeps the loop from passing on nothing: a picture that is missing or has moved clear of
        // the panel and Home changes the count.
        EXPECT_EQ(under, row.underPanelOrHome) << "page " << row.page << " " << row.picture;
        eng::Director::getInstance()->reset();
    }
}

}  // namespace
