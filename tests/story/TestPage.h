#pragma once
// A page of the frame's tests: delays of its own and one target, so the frame's tests
// hold whatever the book's pages do. Its lines are voiced 1, 3, 6 and 10 s after it
// opens and the narration ends at 15 s; Previous and Next turn to the rows of pages 3
// and 5, which the tests fill.
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/screen/ScreenProtocol.h"
#include "story/StoryPage.h"

namespace test {

class TestPage : public StoryPage {
public:
    static constexpr Params kParams{
        .number = 10,
        .music = "sfx/Test/Music",
        .delays = {2, 3, 4, 5},
        .lines = {"satu", "dua", "tiga", "empat"},
        .previous = {Destination::Page3, Way::PageTurn},
        .next = {Destination::Page5, Way::PageTurn},
    };
    static constexpr eng::Rect kTarget{400, 300, 200, 200};
    static constexpr const char* kTapSound = "sfx/Test/Tap";

    static eng::Scene* scene() { return sceneWithScreen<TestPage>(); }
    TestPage() : StoryPage(kParams) {
        addTapTarget(kTarget, {&ready}, [this] { playAnim(); });
    }
    std::string screenName() const override { return "TestPage"; }

    eng::Sprite* figure = nullptr;
    bool ready = true;

private:
    void buildPicture() override {
        static constexpr PagePart<TestPage> kLayout[] = {{&TestPage::figure, "Test/Figure.png", {500, 400}}};
        addParts(kLayout);
    }
    void playChainHead() override { playAnim(); }

    // 1 s: the figure bobs down and up.
    void playAnim() {
        ready = false;
        figure->runAction(eng::Sequence::create({call(&TestPage::sTap), eng::MoveBy::create(0.5f, {0, -20}),
                                                 eng::MoveBy::create(0.5f, {0, 20}), call(&TestPage::bFinish)}));
    }
    void bFinish() {
        ready = true;
        handOn(&TestPage::playAnim);
    }
    void sTap() { playSound(kTapSound); }
};

}  // namespace test
