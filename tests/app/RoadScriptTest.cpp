// The road scripts through the real runner, by taps and drags at design points, with
// every screen change in the trace: from the splash screen to page 1 and back to the menu
// hub; a press the system cancels; through the games to the result screen; and the
// grown-ups' road from the hub through the parental gate, the settings panel, the web
// view and the exit screen to the end of the app.
#include "tests/app/ScriptRunTest.h"

namespace {

class RoadScriptTest : public test::ScriptRunTest {};

TEST_F(RoadScriptTest, TapsLeadFromTheSplashToPageOneAndBackToTheMenu) {
    // When each screen enters: the hub at 10 s, page 1 half a second after the reading
    // mode (14 s), the hub again half a second after Home (20 s).
    expectEvents(run(TIKO_ROAD_SCRIPT, 40), {{0, "scene", "SceneSplash"},
                                             {10, "transition", "fade"},
                                             {10, "scene", "SceneMenu"},
                                             {14.5, "transition", "fade"},
                                             {14.5, "scene", "SceneRead01"},
                                             {20.5, "transition", "fade"},
                                             {20.5, "scene", "SceneMenu"}});
}

// The hub at 10 s; spell the word half a second after its button (14 s), the hub again
// half a second after Home (20.5 s); tap the monkey at 24.5 s, the result screen when its
// time is up (4.3 s opening + 90 s + 0.5 s), and the same game again after the bounce.
TEST_F(RoadScriptTest, TapsLeadFromTheMenuThroughTheGamesAndTheResultScreen) {
    expectEvents(run(TIKO_GAMES_ROAD_SCRIPT, 130), {{0, "scene", "SceneSplash"},
                                                    {10, "transition", "fade"},
                                                    {10, "scene", "SceneMenu"},
                                                    {14, "transition", "fade"},
                                                    {14, "scene", "SceneGameTebakKata"},
                                                    {20.5, "transition", "fade"},
                                                    {20.5, "scene", "SceneMenu"},
                                                    {24.5, "transition", "fade"},
                                                    {24.5, "scene", "SceneGameTapTap"},
                                                    {119.3, "transition", "fade_up"},
                                                    {119.3, "scene", "SceneResult"},
                                                    {125.5, "transition", "fade"},
                                                    {125.5, "scene", "SceneGameTapTap"}});
}

// The maze half a second after its button (14 s), the hub again after Home's bounce (18.5
// s, no transition); find the differences at 22 s, the result screen when its 90 s are up
// (112 s), and the hub after the menu button's bounce.
TEST_F(RoadScriptTest, TapsLeadIntoTheMazeAndThroughFindTheDifferencesToTheResultScreen) {
    expectEvents(run(TIKO_MAZE_ROAD_SCRIPT, 120), {{0, "scene", "SceneSplash"},
                                                   {10, "transition", "fade"},
                                                   {10, "scene", "SceneMenu"},
                                                   {14, "transition", "fade"},
                                                   {14, "scene", "SceneGameLabirin"},
                                                   {18.5, "scene", "SceneMenu"},
                                                   {22, "transition", "fade"},
                                                   {22, "scene", "SceneGamePerbedaan"},
                                                   {112, "transition", "fade_tr"},
                                                   {112, "scene", "SceneResult"},
                                                   {114.5, "transition", "fade"},
                                                   {114.5, "scene", "SceneMenu"}});
}

// A press on the story button that the system cancels opens no chooser, so a tap where its
// read-alone button would be (14 s) leads nowhere; after a tap on the story button the same
// tap opens page 1 half a second later (18 s).
TEST_F(RoadScriptTest, ACancelledPressOnTheStoryButtonOpensNoChooser) {
    expectEvents(run(TIKO_CANCELLED_PRESS_SCRIPT, 30), {{0, "scene", "SceneSplash"},
                                                        {10, "transition", "fade"},
                                                        {10, "scene", "SceneMenu"},
                                                        {18.5, "transition", "fade"},
                                                        {18.5, "scene", "SceneRead01"}});
}

// The seed the script was written for makes the gate name the objects it taps. The gate
// after the button's bounce, the panel after the open button's, the hub 0.4 s after Close,
// the web view at once and the hub again at its exit link; the exit screen at once, and
// the end of the app 2 s later, before the run's 40 s.
TEST_F(RoadScriptTest, TapsLeadAlongTheGrownUpsRoadToTheEndOfTheApp) {
    expectEvents(run(TIKO_GROWN_UPS_SCRIPT, 40, 6), {{0, "scene", "SceneSplash"},
                                                     {10, "transition", "fade"},
                                                     {10, "scene", "SceneMenu"},
                                                     {12.5, "transition", "fade"},
                                                     {12.5, "scene", "ScenePersetujuan"},
                                                     {16.4, "transition", "fade"},
                                                     {16.4, "scene", "SceneSetting"},
                                                     {18.4, "transition", "fade"},
                                                     {18.4, "scene", "SceneMenu"},
                                                     {20, "transition", "fade"},
                                                     {20, "scene", "SceneMore"},
                                                     {22, "transition", "fade"},
                                                     {22, "scene", "SceneMenu"},
                                                     {26, "scene", "SceneBye"},
                                                     {28, "exit", ""}});
}

}  // namespace
