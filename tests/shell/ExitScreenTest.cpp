// The exit screen: the farewell and the mascot's pop, and the end of the app 2 s after
// the screen is built, whatever the reader does meanwhile.
#include "engine/nodes/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/LumoAudio.h"
#include "shell/SceneBye.h"
#include "tests/support/app/ScreenTest.h"

namespace {

class ExitScreenTest : public test::ScreenTest {
protected:
    void start() {
        addPlaceholders(placeholders::kExitScreen);
        runScene(SceneBye::scene());
    }
    static bool ended() { return eng::Director::getInstance()->isEnded(); }
    eng::Sprite* mascot() const { return pictureUnder(runningScene(), "SplashTiko.png"); }
};

TEST_F(ExitScreenTest, FarewellAndTheMascotPoppingUpOverTheMusicStopped) {
    LumoAudio::playBackgroundMusic("sfx/theme", true);
    start();
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(played("sfx/tamat_bye"), 1);
    ASSERT_NE(mascot(), nullptr);
    EXPECT_LT(mascot()->getScale(), 0.1f);
    advance(1.0f);
    EXPECT_FLOAT_EQ(mascot()->getScale(), 1);
    EXPECT_EQ(count("exit"), 0);
}

// Touches and the back key meanwhile change nothing; the sound player goes with the app.
TEST_F(ExitScreenTest, TheAppEndsAtTwoSecondsWhateverTheReaderDoes) {
    start();
    tap({512, 384});
    pressBack();
    advance(1.95f);
    EXPECT_FALSE(ended());
    tap({512, 384});
    pressBack();
    advance(0.05f);
    EXPECT_TRUE(ended());
    EXPECT_EQ(player->endCount(), 1);
    EXPECT_EQ(played("sfx/touch"), 0);
}

TEST_F(ExitScreenTest, WithEffectsOffItIsSilentAndStillEnds) {
    eng::UserDefault::getInstance().setBoolForKey("EFFECT", false);
    start();
    advance(2.0f);
    EXPECT_TRUE(effectPaths().empty());
    EXPECT_TRUE(ended());
}

}  // namespace
