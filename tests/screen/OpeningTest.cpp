// The opening every screen shares: its name reported when it has one, its own build
// step, and its input bound unless it binds its own.
#include <string>

#include "services/screen/ScreenProtocol.h"
#include "tests/support/app/ScreenTest.h"

namespace {

using test::ScreenTest;

// Kept at file level because the tests hold no pointer to the screen they open; its overrides
// write here and the assertions read it afterwards.
struct Seen {
    bool built = false;
    int touches = 0;
    int keys = 0;
};
Seen seen;

class OpeningScreen : public Screen {
public:
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++seen.touches;
        return true;
    }
    void onKeyReleased(eng::KeyCode, eng::Event*) override { ++seen.keys; }

private:
    void build() override { seen.built = true; }
};

class NamedScreen : public OpeningScreen {
    std::string analyticsName() const override { return "NamedScreen"; }
};

// Inherits the counting overrides unchanged, so counts of zero can only mean that no input reached
// them.
class ScreenWithItsOwnInput : public NamedScreen {
    bool listensToTouchesAndKeys() const override { return false; }
};

class OpeningTest : public ScreenTest {
protected:
    // Clears the record before the screen is built, then sends exactly one tap and one back press.
    // Screens that take input must therefore count 1 and 1.
    template <typename S>
    void open() {
        seen = {};
        runScene(sceneWithScreen<S>());
        tap({512, 384});
        pressBack();
    }
    int reports() const {
        int n = 0;
        // A report shows up as a "java_missing" event naming the method "logScreen"; the
        // comparison adds 1 for a match and 0 otherwise.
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

TEST_F(OpeningTest, AScreenThatBindsItsOwnInputGetsNoneFromTheKit) {
    open<ScreenWithItsOwnInput>();
    EXPECT_TRUE(seen.built);
    EXPECT_EQ(seen.touches, 0);
    EXPECT_EQ(seen.keys, 0);
}

}  // namespace
