// The window's message boxes: each shows its title, its text and an OK button over the
// app; a press let go on the button closes it, and so does the back key; the newest shows
// on top; boxes may come from another thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/backends/sdl/WindowMessageBoxes.h"
#include "engine/nodes/Label.h"
#include "tests/support/EngineTest.h"

namespace {

const eng::Size kWindow{800, 600};

class WindowMessageBoxesTest : public test::EngineTest {
protected:
    // The texts the window shows, in drawing order.
    std::vector<std::string> texts() {
        std::vector<std::string> found;
        if (const eng::Node* picture = boxes.picture(kWindow)) collect(*picture, found);
        return found;
    }
    static void collect(const eng::Node& node, std::vector<std::string>& found) {
        if (auto* label = dynamic_cast<const eng::Label*>(&node)) found.push_back(label->getString());
        for (const eng::Node* child : node.getChildren()) collect(*child, found);
    }
    // The window pixel (origin top left) at the middle of the label showing this text.
    eng::Vec2 pixelOf(const std::string& text) {
        const eng::Node* picture = boxes.picture(kWindow);
        const eng::Label* label = picture ? find(*picture, text) : nullptr;
        if (!label) return {-1, -1};
        const eng::Vec2 at = label->convertToWorldSpace(label->getContentSize() * 0.5f);
        return {at.x, kWindow.height - at.y};
    }
    static const eng::Label* find(const eng::Node& node, const std::string& text) {
        if (auto* label = dynamic_cast<const eng::Label*>(&node); label && label->getString() == text) return label;
        for (const eng::Node* child : node.getChildren())
            if (const eng::Label* found = find(*child, text)) return found;
        return nullptr;
    }
    void tap(const eng::Vec2& pixel) {
        EXPECT_TRUE(boxes.fingerDown(pixel, kWindow));
        boxes.fingerUp(pixel, kWindow);
    }

    eng::WindowMessageBoxes boxes;
};

TEST_F(WindowMessageBoxesTest, ShowsItsTitleTextAndButton) {
    EXPECT_FALSE(boxes.picture(kWindow));
    boxes.show("Connection Failed", "Could not connect to server.\nCheck your internet connection");
    EXPECT_TRUE(boxes.showing());
    EXPECT_EQ(texts(), (std::vector<std::string>{"Could not connect to server.\nCheck your internet connection",
                                                 "Connection Failed", "OK"}));
}

TEST_F(WindowMessageBoxesTest, ItsButtonClosesIt) {
    boxes.show("Connection Failed", "Title");
    tap(pixelOf("Connection Failed"));
    EXPECT_TRUE(boxes.showing());
    tap({5, 5});
    EXPECT_TRUE(boxes.showing());
    // Pressed on the button and let go beside it: nothing, as a button does.
    const eng::Vec2 button = pixelOf("OK");
    EXPECT_TRUE(boxes.fingerDown(button, kWindow));
    boxes.fingerMoved(button + eng::Vec2(200, 0), kWindow);
    boxes.fingerUp(button + eng::Vec2(200, 0), kWindow);
    EXPECT_TRUE(boxes.showing());
    tap(button);
    EXPECT_FALSE(boxes.showing());
    EXPECT_FALSE(boxes.fingerDown(button, kWindow));
}

TEST_F(WindowMessageBoxesTest, TheNewestShowsOnTopAndTheBackKeyClosesIt) {
    boxes.show("first", "One");
    boxes.show("second", "Two");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Two", "second", "OK"}));
    EXPECT_TRUE(boxes.back());
    EXPECT_EQ(texts(), (std::vector<std::string>{"One", "first", "OK"}));
    tap(pixelOf("OK"));
    EXPECT_FALSE(boxes.back());
}

TEST_F(WindowMessageBoxesTest, ABoxFromAnotherThreadShows) {
    std::thread([this] { boxes.show("Saved to the gallery", "Screenshot Captured"); }).join();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Screenshot Captured", "Saved to the gallery", "OK"}));
}

TEST_F(WindowMessageBoxesTest, WithoutATitleOnlyTheTextAndButtonShow) {
    boxes.show("Connection Failed", "");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Connection Failed", "OK"}));
}

}  // namespace
