// The opening every screen shares: its name reported unless it reports none, its own
// build step, and its input bound: touches, key presses and key releases. The trace
// names the screen as the screen names itself.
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
    std::string screenName() const override { return "OpeningScreen"; }
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++seen.touches;
        return true;
    }
    void onKeyPressed(eng::KeyCode, eng::Event*) override { ++seen.keyPresses; }
    void onKeyReleased(eng::KeyCode, eng::Event*) override { ++seen.keys; }

private:
    void build() override { seen.built = true; }
};

class UnreportedScreen : public OpeningScreen {
    std::string analyticsName() const override { return {}; }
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

TEST_F(OpeningTest, AScreenThatReportsNoNameReportsNothingAndTakesItsInput) {
    open<UnreportedScreen>();
    EXPECT_TRUE(seen.built);
    EXPECT_EQ(reports(), 0);
    EXPECT_EQ(seen.touches, 1);
    EXPECT_EQ(seen.keys, 1);
}

TEST_F(OpeningTest, AScreenReportsItsNameOnceAndTheTraceNamesItSo) {
    open<OpeningScreen>();
    EXPECT_TRUE(seen.built);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(currentScreen(), "OpeningScreen");
}

// The back key is pressed, then released: a screen hears both.
TEST_F(OpeningTest, AScreenHearsTheBackKeyPressedAndReleased) {
    open<OpeningScreen>();
    EXPECT_EQ(seen.keyPresses, 1);
    EXPECT_EQ(seen.keys, 1);
}

}  // namespace
