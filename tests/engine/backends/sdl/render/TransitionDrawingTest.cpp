// Transitions on real pixels, between a red screen and a blue one.
#include <gtest/gtest.h>

#include <functional>

#include "engine/nodes/Layer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "tests/engine/backends/sdl/render/DrawingTest.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Color3B;
using eng::Vec2;

constexpr Color3B kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

eng::Scene* filled(const eng::Color4B& colour) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(colour));
    return scene;
}

// Each test calls handOver() once for a transition and then at() with rising times, checking
// points of the screen after each stop. A second transition in the same test comes after a reset
// of the director.
class TransitionDrawingTest : public test::EngineTest {
protected:
    // Runs the red screen, hands over to the blue one through the transition of 1 s, and
    // steps to the given share of it.
    void handOver(const std::function<eng::Scene*(eng::Scene* next)>& make) {
        runScene(filled({255, 0, 0, 255}));
        eng::Director::getInstance()->replaceScene(make(filled({0, 0, 255, 255})));
        // Taken before the first frame, so that frame counts toward the times given to at().
        start = eng::Director::getInstance()->getTotalTime();
        frames(1);  // the transition enters
    }
    // Steps whole frames and draws only once, at the end. Time never runs back: a moment already
    // passed just draws the present state. The small slack keeps a sum of frame times that falls a
    // hair short of the target from costing one more frame.
    void at(float seconds) {
        while (eng::Director::getInstance()->getTotalTime() - start < seconds - 1e-4) frames(1);
        screen.draw();
    }
    void expect(const Vec2& point, const Color3B& want, const char* what, int tolerance = 12) {
        EXPECT_TRUE(test::near(screen.at(point), want, tolerance))
            << what << " at " << point.x << "," << point.y << ": " << screen.at(point);
    }

    test::Screen screen;
    double start = 0;  // when the transition entered
};

TEST_F(TransitionDrawingTest, AFadeDarkensTheOldScreenToTheColourThenOpensOnTheNew) {
    handOver([](eng::Scene* next) { return eng::TransitionFade::create(1, next); });
    const Vec2 middle{512, 384};
    at(0.25f);
    // The first half of the second goes to the dark, so at 0.25 the red is at half, 255 / 2 or
    // about 128. The second half mirrors this with the blue at 0.75.
    expect(middle, {128, 0, 0}, "half way to dark");
    at(0.5f);
    expect(middle, kBlack, "dark at its middle");
    at(0.75f);
    expect(middle, {0, 0, 128}, "half way out of dark");
    at(1.05f);
    expect(middle, kBlue, "the new screen");
}

TEST_F(TransitionDrawingTest, AFadeGoesThroughItsOwnColour) {
    // The test above gives no colour and gets black; here white is passed and must be what shows
    // at the middle.
    handOver([](eng::Scene* next) { return eng::TransitionFade::create(1, next, {255, 255, 255}); });
    at(0.5f);
    expect({512, 384}, {255, 255, 255}, "white");
}

TEST_F(TransitionDrawingTest, TiledFadesShrinkTheOldScreensTilesFromWhereTheyStart) {
    // Tiles are 64 x 64 (16 x 12). Half way, the tiles where the fade starts are gone, those
    // where it ends whole, and one between is a smaller square of the old screen on the new.
    const struct {
        const char* name;
        std::function<eng::Scene*(eng::Scene*)> make;
        // All are centres of tiles, at a multiple of 64 plus 32. The first tile's is 32,32 and the
        // last one's 15 * 64 + 32 = 992 by 11 * 64 + 32 = 736. The opposite directions use the
        // same points mirrored across the screen.
        Vec2 gone, whole, shrunkCentre;
    } cases[] = {
        {"toward the top right",
         [](auto* s) { return eng::TransitionFadeTR::create(1, s); },
         {32, 32},
         {992, 736},
         {480, 288}},
        {"toward the bottom left",
         [](auto* s) { return eng::TransitionFadeBL::create(1, s); },
         {992, 736},
         {32, 32},
         {1024 - 480, 768 - 288}},
        {"upward", [](auto* s) { return eng::TransitionFadeUp::create(1, s); }, {480, 32}, {480, 736}, {480, 352}},
        {"downward",
         [](auto* s) { return eng::TransitionFadeDown::create(1, s); },
         {480, 736},
         {480, 32},
         {480, 768 - 352}},
    };
    for (const auto& c : cases) {
        handOver(c.make);
        at(0.5f);
        expect(c.gone, kBlue, c.name);
        expect(c.whole, kRed, c.name);
        expect(c.shrunkCentre, kRed, c.name);
        // A whole tile reaches 32 points from its centre, so 30 points out is just inside its
        // corner. Around 480,288 these are 450,258 and 510,318: blue there with red at the centre
        // shows a shrunken tile, not a whole or a missing one.
        expect(c.shrunkCentre + Vec2(-30, -30), kBlue, c.name);
        expect(c.shrunkCentre + Vec2(30, 30), kBlue, c.name);
        at(1.05f);
        expect(c.whole, kBlue, c.name);
        eng::Director::getInstance()->reset();
    }
}

TEST_F(TransitionDrawingTest, APageTurnRollsTheOldPageOffAndBackwardRollsTheNewOneOn) {
    handOver([](eng::Scene* next) { return eng::TransitionPageTurn::create(1, next, false); });
    at(0.05f);
    // Near the right edge the old page is still in sight this early, so the blue found at the same
    // point half way is the work of the turn.
    expect({1000, 384}, kRed, "forward, the turn begins at the right");
    at(0.5f);
    expect({40, 384}, kRed, "forward, the old page still lies on the left");
    expect({1000, 384}, kBlue, "forward, the new page shows on the right");
    at(1.05f);
    expect({40, 384}, kBlue, "forward, turned");
    // The second hand-over starts afresh from a red screen, not from the blue one that the first
    // has left.
    eng::Director::getInstance()->reset();

    handOver([](eng::Scene* next) { return eng::TransitionPageTurn::create(1, next, true); });
    at(0.5f);
    // At the same moment the sides are the reverse of the forward turn, which tells the two
    // directions apart.
    expect({40, 384}, kBlue, "backward, the new page lies on the left");
    expect({1000, 384}, kRed, "backward, the old page still shows on the right");
    at(1.05f);
    expect({1000, 384}, kBlue, "backward, turned");
}

}  // namespace
