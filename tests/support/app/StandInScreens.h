#pragma once
// Screens that a screen under test leads to, as empty stand-ins, so its ways out to them
// can be followed. Each shows up in the trace under its own name.
#include "engine/nodes/Layer.h"
#include "services/screen/ScreenProtocol.h"

class MenuStandIn : public eng::Layer {};
class ParentalGateStandIn : public eng::Layer {};
class SettingsStandIn : public eng::Layer {};
class AppsWebViewStandIn : public eng::Layer {};
class ExitScreenStandIn : public eng::Layer {};
class GameStandIn : public eng::Layer {};
class StoryPageStandIn : public eng::Layer {};

namespace standins {
inline eng::Scene* menu() { return sceneWithScreen<MenuStandIn>(); }
inline eng::Scene* parentalGate() { return sceneWithScreen<ParentalGateStandIn>(); }
inline eng::Scene* settings() { return sceneWithScreen<SettingsStandIn>(); }
inline eng::Scene* appsWebView() { return sceneWithScreen<AppsWebViewStandIn>(); }
inline eng::Scene* exitScreen() { return sceneWithScreen<ExitScreenStandIn>(); }
inline eng::Scene* game() { return sceneWithScreen<GameStandIn>(); }
inline eng::Scene* storyPage() { return sceneWithScreen<StoryPageStandIn>(); }
}  // namespace standins
