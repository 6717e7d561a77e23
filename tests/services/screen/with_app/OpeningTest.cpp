// The opening every screen shares: its name reported when it has one, its own build
// step, and its input bound: touches, key presses and key releases.
#include <string>

#include "services/screen/ScreenProtocol.h"
#include "tests/support/app/ScreenTest.h"

namespace {

using test::ScreenTest;

struct Seen {
    bool built = false;
    int touches = 0;
    int keyPresses = 0;
    int keys = 0;
};
Seen seen;

class OpeningScreen : public Screen {
public:
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++seen.touches;
        return true;
    }
    void onKeyPressed(eng::KeyCode, eng::Event*) override { ++seen.keyPresses; }
    void onKeyReleased(eng::KeyCode, eng::Event*) override { ++seen.keys; }

private:
    void build() override { seen.built = true; }
};

class NamedScreen : public OpeningScreen {
    std::string analyticsName() const override { return "NamedScreen"; }
};

class OpeningTest : public ScreenTest {
protected:
    template <typename S>
    void open() {
        seen = {};
        runScene(sceneWithScreen<S>());
        tap({512, 384});
        pressBack();
    }
    int reports() const {
        int n = 0;
        for (const auto& e : events("java_missing")) n += e.field("method") == "logScreen";
        return n;
    }
};

TEST_F(OpeningTest, AScreenWithoutANameReportsNothingAndTakesItsInput) {
    open<OpeningScreen>();
    EXPECT_TRUE(seen.built);
    EXPECT_EQ(reports(), 0);
    EXPECT_EQ(seen.touches, 1);
    EXPECT_EQ(seen.keys, 1);
}

TEST_F(OpeningTest, ANamedScreenReportsItsNameOnce) {
    open<NamedScreen>();
    EXPECT_TRUE(seen.built);
    EXPECT_EQ(reports(), 1);
}

// The back key is pressed, then released: a screen hears both.
TEST_F(OpeningTest, AScreenHearsTheBackKeyPressedAndReleased) {
    open<OpeningScreen>();
    EXPECT_EQ(seen.keyPresses, 1);
    EXPECT_EQ(seen.keys, 1);
}

}  // namespace
