// The music switch against the stored "MUSIC" switch and the theme.
#include "engine/nodes/MenuItemToggle.h"
#include "engine/platform/UserDefault.h"
#include "services/LumoAudio.h"
#include "tests/shell/MenuHubTest.h"

namespace {

bool storedMusic() { return eng::UserDefault::getInstance().getBoolForKey("MUSIC", true); }

TEST_F(MenuHubTest, ANewHubShowsTheStoredMusicSwitch) {
    for (bool musicOn : {true, false}) {
        eng::UserDefault::getInstance().setBoolForKey("MUSIC", musicOn);
        startHub();
        EXPECT_EQ(musicToggle()->getSelectedIndex(), musicOn ? 0u : 1u);
    }
}

TEST_F(MenuHubTest, MusicSwitchStopsAndStartsTheThemeAtOnceAndStoresTheSwitch) {
    startHub();
    advance(3.1f);
    ASSERT_TRUE(LumoAudio::isBackgroundMusicPlaying());

    tap(hub::kMusicSwitch);
    EXPECT_EQ(musicToggle()->getSelectedIndex(), 1u);
    EXPECT_FALSE(storedMusic());
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(played("sfx/touch"), 1);

    tap(hub::kMusicSwitch);
    EXPECT_EQ(musicToggle()->getSelectedIndex(), 0u);
    EXPECT_TRUE(storedMusic());
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(player->currentMusic()->path, "sfx/theme.ogg");
    EXPECT_TRUE(player->currentMusic()->loop);
}

// Under a panel the switch takes no touch, so its picture and the store stay together,
// and it works again once the panel has gone.
TEST_F(MenuHubTest, MusicSwitchUnderAnOpenPanelChangesNeitherItsPictureNorTheStore) {
    startHub();
    settle();
    for (const eng::Vec2& opener : {hub::kPlay, hub::kStories}) {
        tap(opener);
        advance(1.0f);
        tap(hub::kMusicSwitch);
        EXPECT_EQ(musicToggle()->getSelectedIndex(), 0u);
        EXPECT_TRUE(storedMusic());
        tap(hub::kClose);
        advance(0.8f);
    }
    pressBack();
    advance(1.5f);
    tap(hub::kMusicSwitch);
    EXPECT_EQ(musicToggle()->getSelectedIndex(), 0u);
    pressBack();
    advance(0.8f);

    tap(hub::kMusicSwitch);
    EXPECT_EQ(musicToggle()->getSelectedIndex(), 1u);
    EXPECT_FALSE(storedMusic());
}

// A finger held on the switch while the back key brings the exit dialog down lifts
// there: whatever the switch does then, its picture and the store agree.
TEST_F(MenuHubTest, MusicSwitchLetGoUnderTheComingDialogStillAgreesWithTheStore) {
    startHub();
    settle();
    touchDown(hub::kMusicSwitch);
    pressBack();
    touchUp(hub::kMusicSwitch);
    EXPECT_EQ(musicToggle()->getSelectedIndex() == 0, storedMusic());
}

}  // namespace
