// The hub's own timeline: input after half a second, the title's pop and the theme, the
// characters' idle loop and the more-apps icon cycle.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/nodes/ParticlePresets.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "services/LumoAudio.h"
#include "services/LumoUserData.h"
#include "tests/shell/MenuHubTest.h"
#include "tests/support/CaseName.h"

namespace {

TEST_F(MenuHubTest, TakesNoTouchAndNoBackKeyDuringTheFirstHalfSecond) {
    startHub();
    advance(0.45f);
    tap(hub::kPlay);
    pressBack();
    frames(2);
    EXPECT_EQ(played("sfx/touch"), 0);
    advance(1.2f);
    EXPECT_FLOAT_EQ(exitDialog()->getPositionY(), hub::kPanelParked);

    tap(hub::kPlay);
    EXPECT_EQ(played("sfx/touch"), 1);
}

TEST_F(MenuHubTest, TitlePopsAtHalfASecondWithItsSoundAndABurstOnTheTitle) {
    startHub();
    advance(0.45f);
    EXPECT_EQ(played("sfx/title"), 0);
    advance(0.1f);
    EXPECT_EQ(played("sfx/title"), 1);
    eng::ParticleExplosion* burst = nullptr;
    for (eng::Node* child : hubLayer()->getChildren())
        if (auto* b = dynamic_cast<eng::ParticleExplosion*>(child)) burst = b;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getPosition(), eng::Vec2(512, 600));
    EXPECT_EQ(burst->getTotalParticles(), 100u);
    EXPECT_TRUE(burst->isAutoRemoveOnFinish());
    ASSERT_NE(burst->getTexture(), nullptr);
    EXPECT_TRUE(burst->getTexture()->getPath().ends_with("gfx/SplashStar.png"));
}

TEST_F(MenuHubTest, ThemeComesInThreeSecondsAfterTheBuildOnlyWithMusicOn) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        eng::UserDefault::getInstance().setBoolForKey("MUSIC", musicOn);
        startHub();
        advance(2.95f);
        EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
        advance(0.1f);
        EXPECT_EQ(LumoAudio::isBackgroundMusicPlaying(), musicOn);
        if (musicOn) {
            EXPECT_EQ(player->currentMusic()->path, "sfx/theme.ogg");
            EXPECT_TRUE(player->currentMusic()->loop);
        }
        LumoAudio::stopBackgroundMusic();
    }
}

// Before its 3 s the theme starts at the first touch end that acts and at the back key;
// a touch that ends on no control does not bring it in.
TEST_F(MenuHubTest, ThemeComesEarlierWithTheFirstTouchEndThatActsOrTheBackKey) {
    const struct {
        const char* name;
        std::function<void()> act;
        bool themeAtOnce;
    } cases[] = {{"play", [] { tap(hub::kPlay); }, true},
                 {"stories", [] { tap(hub::kStories); }, true},
                 {"back key", [] { pressBack(); }, true},
                 {"nowhere", [] { tap(hub::kNowhere); }, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startHub();
        advance(1.0f);
        c.act();
        EXPECT_EQ(LumoAudio::isBackgroundMusicPlaying(), c.themeAtOnce);
        LumoAudio::stopBackgroundMusic();
    }
}

// A press on the play or the stories button cancels the title's pending end: the title
// stays unready until the back key (or a close button) ends it.
TEST_F(MenuHubTest, TitleRestsAfterAChooserButtonUntilTheBackKey) {
    for (const eng::Vec2& button : {hub::kPlay, hub::kStories}) {
        startHub();
        settle();
        const int pops = played("sfx/title");
        touchDown(button);
        touchUp(hub::kNowhere);
        advance(3.0f);
        tap(hub::kTitle);
        EXPECT_EQ(played("sfx/title"), pops);
        pressBack();
        pressBack();
        advance(0.8f);
        tap(hub::kTitle);
        EXPECT_EQ(played("sfx/title"), pops + 1);
    }
}

// The hub reports its name to the analytics layer before it hides the banner.
TEST_F(MenuHubTest, ReportsItsNameAndHidesTheBanner) {
    startHub();
    std::vector<std::string> calls;
    for (const auto& e : events("java_missing")) calls.push_back(e.field("method"));
    EXPECT_EQ(calls, (std::vector<std::string>{"logScreen", "hideBanner"}));
}

TEST_F(MenuHubTest, TurtleMovesAtSevenAndAHalfSecondsAndTheMonkeyThreeSecondsLaterEveryTenAndAHalf) {
    startHub();
    const struct {
        float at;
        int turtle;
        int monkey;
    } marks[] = {{7.45f, 0, 0},  {7.55f, 1, 0},  {10.45f, 1, 0}, {10.55f, 1, 1},
                 {17.95f, 1, 1}, {18.05f, 2, 1}, {21.05f, 2, 2}, {22.7f, 2, 2}};
    float now = 0;
    for (const auto& mark : marks) {
        advance(mark.at - now);
        now = mark.at;
        EXPECT_EQ(played("sfx/Shared/01Kura"), mark.turtle) << "at " << mark.at;
        EXPECT_EQ(played("sfx/Shared/01Monyet"), mark.monkey) << "at " << mark.at;
    }
    // Both back in place after their moves.
    EXPECT_NEAR(picture("CharaA.png")->getPositionY(), 130, 1e-3);
    EXPECT_NEAR(picture("CharaB.png")->getPositionY(), 150, 1e-3);
}

TEST_F(MenuHubTest, MoreAppsIconCyclesOneStepASecondKeepingItsPlace) {
    startHub();
    eng::Sprite* icon = picture("IconMore1.png");
    ASSERT_NE(icon, nullptr);
    advance(0.95f);
    EXPECT_TRUE(icon->getTexture()->getPath().ends_with("IconMore1.png"));
    for (int expected : {2, 3, 1, 2}) {
        advance(1.0f);
        ASSERT_NE(icon->getTexture(), nullptr);
        EXPECT_TRUE(icon->getTexture()->getPath().ends_with("IconMore" + std::to_string(expected) + ".png"))
            << "icon " << expected;
        EXPECT_EQ(icon->getPosition(), eng::Vec2(70, 85));
        EXPECT_FLOAT_EQ(icon->getScale(), 0.65f);
    }
}

struct MissingIconCase {
    int missing;
    float turn;  // when the cycle first comes to it
    const char* shownBefore;
};

class MissingMoreAppsIconTest : public MenuHubTest, public testing::WithParamInterface<MissingIconCase> {};

// A missing icon is reported once, in the line every missing picture gets, however often
// the cycle comes back to it; at its turn the icon before it stays.
TEST_P(MissingMoreAppsIconTest, IsReportedOnceAndThePreviousIconStays) {
    const MissingIconCase& c = GetParam();
    const std::string path = "internal/MoreApps/IconMore" + std::to_string(c.missing) + ".png";
    ASSERT_TRUE(std::filesystem::remove(assets() + path));
    startHub();
    advance(c.turn + 0.05f);
    EXPECT_NE(picture(c.shownBefore), nullptr);
    EXPECT_EQ(std::count(eng::Log::lines().begin(), eng::Log::lines().end(), "HILANG " + path), 1);
    advance(6.0f);
    EXPECT_EQ(std::count(eng::Log::lines().begin(), eng::Log::lines().end(), "HILANG " + path), 1);
    EXPECT_FALSE(LumoUserData::LoadBoolData("assetLoaded", true));
}

INSTANTIATE_TEST_SUITE_P(Icons, MissingMoreAppsIconTest,
                         testing::Values(MissingIconCase{1, 3.0f, "IconMore3.png"},
                                         MissingIconCase{2, 1.0f, "IconMore1.png"},
                                         MissingIconCase{3, 2.0f, "IconMore2.png"}),
                         [](const auto& p) { return test::caseName("IconMore", p.param.missing); });

TEST_F(MenuHubTest, TitleTapPopsAgainOnlyAfterItsRestAndBurstsWhereTheFingerWas) {
    startHub();
    advance(0.55f);
    ASSERT_EQ(played("sfx/title"), 1);
    advance(1.0f);
    tap(hub::kTitle);
    EXPECT_EQ(played("sfx/title"), 1);
    advance(1.5f);
    const eng::Vec2 onTitle{450, 560};
    tap(onTitle);
    EXPECT_EQ(played("sfx/title"), 2);
    eng::ParticleExplosion* last = nullptr;
    for (eng::Node* child : hubLayer()->getChildren())
        if (auto* b = dynamic_cast<eng::ParticleExplosion*>(child)) last = b;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getPosition(), onTitle);
}

}  // namespace
