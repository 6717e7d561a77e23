#pragma once
// The splash screen's timeline in seconds: the logo screen, then the title screen's
// steps, each counted from the step before it. The hand-over comes 10 s after the
// screen is built.
namespace splash {

constexpr float kLogoScreen = 4;
constexpr float kTitlePop = 1;
constexpr float kMascotWait = 1;
constexpr float kMascotDrop = 0.75f;
constexpr float kMascotRise = 1024;
constexpr float kBarWait = 2;
constexpr float kBarFill = 1.28f;
constexpr float kUntilStarPop = 3;
constexpr float kStarPop = 0.5f;
constexpr float kBurst = 0.5f;
constexpr float kBurstSpeed = 150.5f;
constexpr float kUntilHandOver = 3;
constexpr float kFadeToMenu = 1;

}  // namespace splash
