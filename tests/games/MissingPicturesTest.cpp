// A game whose pictures are all missing still plays out its time and hands over its result.
#include "engine/base/Log.h"
#include "games/SceneGameLabirin.h"
#include "games/SceneGamePerbedaan.h"
#include "games/SceneGameTapTap.h"
#include "games/SceneGameTebakKata.h"
#include "services/GlobalVar.h"
#include "tests/support/app/ScreenTest.h"

namespace {

class MissingPicturesTest : public test::ScreenTest {
protected:
    template <class Game>
    void playsOutItsTime(float seconds, int number) {
        runScene(Game::scene());
        tap({300, 185});
        advance(seconds);
        EXPECT_EQ(GlobalVar::resultsGame, number);
        EXPECT_EQ(GlobalVar::resultsScore, 0);
        EXPECT_EQ(GlobalVar::resultsStar, 0);
        EXPECT_EQ(currentScreen(), "SceneResult");
    }
};

TEST_F(MissingPicturesTest, SpellTheWord) {
    playsOutItsTime<SceneGameTebakKata>(63.0f, 1);
    EXPECT_TRUE(eng::Log::contains("HILANG gfx/SceneGameTebakKata/TebakKataHuruf"));
}

TEST_F(MissingPicturesTest, TapTheMonkey) {
    playsOutItsTime<SceneGameTapTap>(96.0f, 2);
    EXPECT_TRUE(eng::Log::contains("HILANG gfx/SceneGameTapTap/Musuh.png"));
}

TEST_F(MissingPicturesTest, FindTheDifferences) {
    playsOutItsTime<SceneGamePerbedaan>(91.5f, 3);
    EXPECT_TRUE(eng::Log::contains("HILANG gfx/SceneGamePerbedaan/Gambar1A.jpg"));
}

// No character to draw from: the mazes stand and the time runs out.
TEST_F(MissingPicturesTest, Maze) {
    playsOutItsTime<SceneGameLabirin>(182.5f, 4);
    EXPECT_TRUE(eng::Log::contains("HILANG gfx/SceneGameLabirin/LabirinCharaDepan.png"));
}

}  // namespace
