// Fruit that falls from its tree lands where the page's art has its ground: each one is
// where it should lie at the moment its landing sounds, not only back home at rest.
#include <cmath>
#include <string>

#include "engine/nodes/Sprite.h"
#include "tests/story/StoryPageTest.h"
#include "tests/story/StoryPages.h"

namespace {

using test::kFrame;

// One landing to check: open the scene, tap at tapAt, and at the given time the sound must start
// while the part lies at `where`. A fruit that sounds twice on its way has a row for each landing,
// and each row starts from a newly opened page.
struct Landing {
    const char* label;
    eng::Scene* (*scene)();
    eng::Vec2 tapAt;
    // A function instead of a sprite, because the page and its parts do not exist until the row's
    // scene is built.
    eng::Sprite* (*part)(const eng::Node* page);
    const char* sound;
    double at;  // seconds after the tap
    eng::Vec2 where;
};

// Turns a member of a page class into a plain function, so that parts of different page classes
// fit in one table. The cast is unchecked: the Page named here must be the class that the row's
// scene really opens.
template <class Page, eng::Sprite* Page::*member>
eng::Sprite* partOf(const eng::Node* page) {
    return static_cast<const Page*>(page)->*member;
}

using namespace test::pages;

const Landing kLandings[] = {
    {"1 apple", P1::scene, {344, 671}, partOf<P1, &P1::apel>, "sfx/Shared/01Apel2", 1.0, {344, 391}},
    {"2 mango 1", P2::scene, {630, 674}, partOf<P2, &P2::mangga1>, "sfx/Shared/02Turun", 1.5, {630, 454}},
    {"2 mango 2", P2::scene, {719, 721}, partOf<P2, &P2::mangga2>, "sfx/Shared/02Turun", 1.7, {719, 421}},
    {"2 orange 1", P2::scene, {40, 758}, partOf<P2, &P2::jeruk1>, "sfx/Shared/02Turun", 1.2, {36, 492}},
    {"2 orange 2", P2::scene, {166, 729}, partOf<P2, &P2::jeruk2>, "sfx/Shared/02Turun", 1.0, {166, 509}},
    {"2 orange 3 on the ground", P2::scene, {281, 663}, partOf<P2, &P2::jeruk3>, "sfx/Shared/01Apel2", 0.8, {281, 483}},
    {"2 orange 3 after its hop", P2::scene, {281, 663}, partOf<P2, &P2::jeruk3>, "sfx/Shared/02Turun", 1.3, {381, 403}},
    {"3 rambutan on the monkey's head",
     P3::scene,
     {820, 730},
     partOf<P3, &P3::rambutan>,
     "sfx/Shared/02Batu2",
     0.6,
     {820, 590}},
    {"3 rambutan on the ground",
     P3::scene,
     {820, 730},
     partOf<P3, &P3::rambutan>,
     "sfx/Shared/02Batu2",
     1.6,
     {700, 420}},
    {"4 mango 1", P4::scene, {630, 674}, partOf<P4, &P4::mangga1>, "sfx/Shared/02Turun", 1.6, {630, 384}},
    {"4 mango 2", P4::scene, {719, 721}, partOf<P4, &P4::mangga2>, "sfx/Shared/02Batu2", 1.8, {719, 391}},
    {"4 orange 2", P4::scene, {166, 728}, partOf<P4, &P4::jeruk2>, "sfx/Shared/02Turun", 1.0, {166, 488}},
    {"4 orange 3", P4::scene, {824, 735}, partOf<P4, &P4::jeruk3>, "sfx/Shared/02Batu2", 1.3, {824, 395}},
    {"7 banana 1", P7::scene, {719, 553}, partOf<P7, &P7::pisang1>, "sfx/Shared/02Turun", 2.0, {780, 127}},
};

class FallingFruitTest : public test::StoryPageTest {};

TEST_F(FallingFruitTest, EachFruitLiesWhereItLandsWhenItsLandingSounds) {
    // The pictures and sounds of each page in the table are put in place before the first scene is
    // built.
    for (const placeholders::AssetSet* set : {&placeholders::kPage1, &placeholders::kPage2, &placeholders::kPage3,
                                              &placeholders::kPage4, &placeholders::kPage7})
        addPlaceholders(*set);
    for (const Landing& fruit : kLandings) {
        SCOPED_TRACE(fruit.label);
        // The page is the scene's child with tag 1; the row's part function is later applied to
        // it.
        const eng::Node* opened = runScene(fruit.scene())->getChildByTag(1);
        tap(fruit.tapAt);
        const double tapped = now();
        bool landed = false;
        // Goes on one frame at a time, and gives up once the landing is more than two frames late.
        while (!landed && now() - tapped < fruit.at + 2 * kFrame) {
            // Taken before the frame runs, so that only sounds started in this frame are looked
            // at.
            const std::size_t heard = sounds().size();
            frames(1);
            // The right sound at the wrong time does not count: the rambutan's row for 1.6 s
            // passes over the landing at 0.6 s.
            for (std::size_t i = heard; i < sounds().size(); ++i)
                landed |= sounds()[i] == fruit.sound && std::abs(now() - tapped - fruit.at) <= 2 * kFrame;
        }
        // No frame runs between the landing's sound and the reading of the position, so a fruit
        // that moves on afterwards is still caught where it landed.
        ASSERT_TRUE(landed) << fruit.sound << " at " << fruit.at;
        const eng::Vec2 lies = fruit.part(opened)->getPosition();
        EXPECT_TRUE(lies.equals(fruit.where, 1e-3f)) << "(" << lies.x << ", " << lies.y << ")";
    }
}

}  // namespace
