// Every narration line of every page, measured as the label measures it in the stand-in
// book's font (Arial's widths), stays inside the screen.
#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "services/screen/Destinations.h"
#include "story/StoryPage.h"
#include "tests/support/app/ScreenTest.h"

namespace {

// In the same units as the world coordinates that the boxes below are brought into.
constexpr float kScreenWidth = 1024;

class NarrationFitsTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::string error;
        // Written before a page is built, because the labels take their widths from this font. A
        // failure skips the test instead of measuring without it.
        ASSERT_TRUE(placeholders::writeFonts(assets(), &error)) << error;
        addPlaceholders(placeholders::kStoryFrame);
    }
};

TEST_F(NarrationFitsTest, EveryLineOfEveryPageStaysInsideTheScreen) {
    // Pages are numbered from 1, and the last number is included.
    for (int number = 1; number <= Destinations::kPageCount; ++number) {
        eng::Scene* scene = runScene(Destinations::scene(Destinations::page(number)));
        auto* page = scene->getChildByTag<StoryPage*>(1);
        ASSERT_NE(page, nullptr) << number;
        for (int i = 0; i < StoryPage::kLineCount; ++i) {
            const eng::Label* line = page->narrationLine(i);
            const eng::Size size = line->getContentSize();
            // The label's size is in its own space; the transform brings in its position, anchor
            // and scale and those of its parents, so the box can be compared with the screen.
            const eng::Rect box = line->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
            // An empty box could lie inside the screen and pass both checks below, so a line
            // without a width must fail first.
            EXPECT_GT(size.width, 0) << "page " << number << " line " << i + 1 << " is measured";
            EXPECT_GE(box.getMinX(), 0) << "page " << number << " line " << i + 1 << ": " << line->getString();
            EXPECT_LE(box.getMaxX(), kScreenWidth)
                << "page " << number << " line " << i + 1 << ": " << line->getString();
        }
        // Clears the director after each page, so that the next one does not start on top of the
        // last.
        eng::Director::getInstance()->reset();
    }
}

}  // namespace
