// The splash screen: its 10 s timeline, the single hand-over to the menu hub, and the
// input it ignores.
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/ParticlePresets.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "shell/SceneSplash.h"
#include "tests/support/app/ScreenTest.h"

namespace {

// Runs the real splash screen and checks it at fixed moments. Call start first: the lookups walk
// the direct children of the layer it stores, and at counts from the moment the screen is built.
class SplashTest : public test::ScreenTest {
protected:
    void start(bool withAssets = true) {
        if (withAssets) addPlaceholders(placeholders::kSplash);
        runScene(SceneSplash::scene());
        splash = runningScene()->getChildByTag(1);
    }
    // The first direct child of this type, or null; deeper nodes are not searched.
    template <typename T>
    T* child() const {
        for (eng::Node* node : splash->getChildren())
            if (auto* found = dynamic_cast<T*>(node)) return found;
        return nullptr;
    }
    // Compares the end of the texture path, so the folder can be left out; null when no direct
    // child shows the picture.
    eng::Sprite* picture(const std::string& name) const {
        for (eng::Node* node : splash->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(node);
            if (sprite && sprite->getTexture() && sprite->getTexture()->getPath().ends_with(name)) return sprite;
        }
        return nullptr;
    }
    // Counts the sound effects whose path ends in this name plus ".ogg", so the name goes in
    // without its extension.
    int played(const std::string& sound) const {
        int n = 0;
        for (const std::string& path : effectPaths()) n += path.ends_with(sound + ".ogg");
        return n;
    }
    int count(const std::string& event) const { return static_cast<int>(events(event).size()); }
    // Steps to this many seconds after the screen was built.
    static void at(double seconds) {
        while (eng::Director::getInstance()->getTotalTime() < seconds - 1e-6) frames(1);
    }

    // Borrowed from the running scene and set by start, so it is good only until the menu replaces
    // the splash.
    eng::Node* splash = nullptr;
};

TEST_F(SplashTest, LogoScreenWithItsJingleForFourSeconds) {
    start();
    EXPECT_EQ(played("sfx/lumoworks"), 1);
    EXPECT_EQ(player->preloads().size(), 3u);
    eng::Sprite* logoScreen = picture("SplashLumoWorks.jpg");
    ASSERT_NE(logoScreen, nullptr);
    // As the last child it is drawn over the title screen, which is already built beneath it.
    EXPECT_EQ(splash->getChildren().back(), logoScreen);
    at(3.98);
    EXPECT_TRUE(logoScreen->isVisible());
    EXPECT_EQ(played("sfx/splash_tiko"), 0);
    at(4.0);
    EXPECT_FALSE(logoScreen->isVisible());
    EXPECT_EQ(played("sfx/splash_tiko"), 1);
}

// The splash hides the banner and, unlike the other screens, reports nothing.
TEST_F(SplashTest, HidesTheBannerAndReportsNothing) {
    start();
    // With no Java layer in the tests, each call is traced as missing. Comparing the whole list
    // makes one extra call, such as a screen report, fail too.
    std::vector<std::string> calls;
    for (const auto& e : events("java_missing")) calls.push_back(e.field("method"));
    EXPECT_EQ(calls, std::vector<std::string>{"hideBanner"});
}

TEST_F(SplashTest, TitleScreenPopsTheTitleDropsTheMascotFillsTheBarAndPopsTheStar) {
    start();
    eng::Sprite* title = picture("SplashTitle.png");
    eng::Sprite* mascot = picture("SplashTiko.png");
    eng::Sprite* star = picture("SplashStar.png");
    auto* bar = child<eng::ProgressTimer>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPosition(), eng::Vec2(512, 224));
    // A rate of 1 across and 0 up makes the bar grow in width only.
    EXPECT_EQ(bar->getBarChangeRate(), eng::Vec2(1, 0));

    at(4.0);
    EXPECT_FLOAT_EQ(title->getScale(), 0);
    // The mascot waits 1024 points above its resting height of 477, at 1501, and is still there at
    // 5 s; the drop is over by 5.75 s.
    EXPECT_FLOAT_EQ(mascot->getPositionY(), 477 + 1024);
    at(5.0);
    EXPECT_FLOAT_EQ(title->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(mascot->getPositionY(), 477 + 1024);
    at(5.75);
    EXPECT_EQ(mascot->getPosition(), eng::Vec2(334, 477));
    at(5.98);
    EXPECT_EQ(played("sfx/splash_star"), 0);
    at(6.0);
    EXPECT_EQ(played("sfx/splash_star"), 1);
    // The fill only begins in this step, hence a tolerance instead of an exact zero.
    EXPECT_NEAR(bar->getPercentage(), 0, 1e-3);
    EXPECT_FLOAT_EQ(star->getScale(), 0);

    at(7.0);  // the star pops with its burst while the bar is at about 78 %
    // The bar fills in 1.28 s from 6 s on, so after one second it stands at 1 / 1.28 = 78.1 %, and
    // it is full at 7.28 s.
    EXPECT_NEAR(bar->getPercentage(), 100 / 1.28f, 0.5f);
    auto* burst = child<eng::ParticleFlower>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getPosition(), eng::Vec2(741, 230));
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(burst->getSpeed(), 150.5f);
    ASSERT_NE(burst->getTexture(), nullptr);
    EXPECT_TRUE(burst->getTexture()->getPath().ends_with("gfx/SplashStar.png"));
    at(7.28);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    at(7.5);
    EXPECT_FLOAT_EQ(star->getScale(), 1.0f);
}

// Exactly 10 s after the build, whatever the assets and the effect switch say, and once.
TEST_F(SplashTest, HandsOverToTheMenuOnceAtTenSeconds) {
    const struct {
        bool assets;
        bool effects;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.assets ? "assets" : "no assets") + (c.effects ? ", effects" : ", no effects"));
        // Each case needs its own clock and trace. The case before ends past 23 s, so without the
        // reset at(9.98) would return at once, and its transition would still be counted.
        eng::Director::getInstance()->reset();
        trace.clear();
        // Written before the screen is built, so the whole timeline runs under this setting.
        eng::UserDefault::getInstance().setBoolForKey("EFFECT", c.effects);
        start(c.assets);
        at(9.98);
        EXPECT_EQ(count("transition"), 0);
        // Asked for at 10 s, the fade starts with the next frame.
        at(10.02);
        // Must stop the test on failure, since the next line reads the first transition.
        ASSERT_EQ(count("transition"), 1);
        EXPECT_EQ(events("transition")[0].field("kind"), "fade");
        advance(1.0f);
        EXPECT_EQ(runningScene()->screenName(), "SceneMenu");
        // Longer than the whole 10 s timeline, so a hand-over that repeated would show up as a
        // second transition.
        advance(12.0f);
        EXPECT_EQ(count("transition"), 1);
    }
}

TEST_F(SplashTest, LeavesTheStarSoundLoadedAndTheStarTextureToItsHolders) {
    start();
    const std::vector<std::string> preloaded = player->preloads();
    ASSERT_EQ(preloaded.size(), 3u);
    // Looked up before the cache lets go of the texture, to check afterwards that the sprite still
    // has it.
    eng::Sprite* star = picture("SplashStar.png");
    at(9.98);
    EXPECT_NE(eng::TextureCache::getInstance().getTextureForKey("gfx/SplashStar.png"), nullptr);
    at(10.0);
    // The order of preloading matters here: the first two sounds are unloaded at 10 s, while the
    // third, the star sound, stays.
    EXPECT_FALSE(player->isPreloaded(preloaded[0]));
    EXPECT_FALSE(player->isPreloaded(preloaded[1]));
    EXPECT_TRUE(player->isPreloaded(preloaded[2]));
    EXPECT_TRUE(preloaded[2].ends_with("sfx/splash_star.ogg"));
    // Only the cache entry is gone. The star sprite holds the texture itself, so the picture can
    // still be drawn while the screen fades out.
    EXPECT_EQ(eng::TextureCache::getInstance().getTextureForKey("gfx/SplashStar.png"), nullptr);
    ASSERT_NE(star->getTexture(), nullptr);
    EXPECT_GT(star->getTexture()->getPixelsWide(), 0);
}

// A touch during the logo screen is swallowed, later ones pass by; neither changes the
// timeline, nor does the back key.
TEST_F(SplashTest, TouchesAndTheBackKeyChangeNothing) {
    start();
    int passedBy = 0;
    auto* probe = eng::EventListenerTouchOneByOne::create();
    // Counts the touch and returns false, so the probe never claims it and leaves the splash's
    // handling unchanged.
    probe->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        ++passedBy;
        return false;
    };
    // A positive fixed priority comes after the listeners tied to scene nodes, so the probe hears
    // only the touches the splash has not swallowed.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(probe, 1);
    at(2.0);
    tap({512, 384});
    pressBack();
    EXPECT_EQ(passedBy, 0);
    // The logo screen went at 4 s, so this touch gets through and the count rises from 0 to 1.
    at(5.0);
    tap({512, 384});
    pressBack();
    EXPECT_EQ(passedBy, 1);
    at(9.98);
    EXPECT_EQ(count("transition"), 0);
    at(10.02);
    EXPECT_EQ(count("transition"), 1);
}

}  // namespace
