// A screen that lands fills its row here.
#include "app/ScreenTable.h"

#include "games/SceneGameLabirin.h"
#include "games/SceneGamePerbedaan.h"
#include "games/SceneGameTapTap.h"
#include "games/SceneGameTebakKata.h"
#include "games/SceneResult.h"
#include "shell/SceneBye.h"
#include "shell/SceneMenu.h"
#include "shell/SceneMore.h"
#include "shell/ScenePersetujuan.h"
#include "shell/SceneSetting.h"
#include "story/SceneRead01.h"
#include "story/SceneRead02.h"
#include "story/SceneRead03.h"
#include "story/SceneRead04.h"
#include "story/SceneRead05.h"
#include "story/SceneRead06.h"
#include "story/SceneRead07.h"
#include "story/SceneRead08.h"
#include "story/SceneRead09.h"
#include "story/SceneTamat.h"

// Builds the table anew on each call and returns it by value; no screen is made here, because the
// rows take the scene functions themselves and not their results. The braces start every row
// empty, so a destination without a fill below has no factory rather than a stray value.
Destinations::Table screenTable() {
    Destinations::Table rows{};
    auto fill = [&rows](Destination screen, Destinations::Factory factory) {
        // The enum's value is the row number, so the order of the fills doesn't matter, and a
        // second fill for one screen would replace the first.
        rows[static_cast<std::size_t>(screen)] = factory;
    };
    fill(Destination::Menu, SceneMenu::scene);
    fill(Destination::Page1, SceneRead01::scene);
    fill(Destination::Page2, SceneRead02::scene);
    fill(Destination::Page3, SceneRead03::scene);
    fill(Destination::Page4, SceneRead04::scene);
    fill(Destination::Page5, SceneRead05::scene);
    fill(Destination::Page6, SceneRead06::scene);
    fill(Destination::Page7, SceneRead07::scene);
    fill(Destination::Page8, SceneRead08::scene);
    fill(Destination::Page9, SceneRead09::scene);
    fill(Destination::Ending, SceneTamat::scene);
    // Destination and class names differ from here on, and all factories share one type, so the
    // compiler can't notice two swapped rows.
    fill(Destination::SpellTheWord, SceneGameTebakKata::scene);
    fill(Destination::TapTheMonkey, SceneGameTapTap::scene);
    fill(Destination::FindTheDifferences, SceneGamePerbedaan::scene);
    fill(Destination::Maze, SceneGameLabirin::scene);
    fill(Destination::Result, SceneResult::scene);
    fill(Destination::ParentalGate, ScenePersetujuan::scene);
    fill(Destination::Settings, SceneSetting::scene);
    fill(Destination::AppsWebView, SceneMore::scene);
    fill(Destination::ExitScreen, SceneBye::scene);
    return rows;
}
