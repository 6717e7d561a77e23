#pragma once
// Screens that a screen under test leads to, as empty stand-ins, so its ways out to them
// can be followed. Each shows up in the trace under its own name.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/nodes/Layer.h"
#include "services/screen/ScreenProtocol.h"

template <std::size_t N>
struct StandInName {
    constexpr StandInName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

template <StandInName name>
class StandIn : public eng::Layer {
public:
    std::string screenName() const override { return name.text; }
};

using MenuStandIn = StandIn<"MenuStandIn">;
using ParentalGateStandIn = StandIn<"ParentalGateStandIn">;
using SettingsStandIn = StandIn<"SettingsStandIn">;
using AppsWebViewStandIn = StandIn<"AppsWebViewStandIn">;
using ExitScreenStandIn = StandIn<"ExitScreenStandIn">;
using GameStandIn = StandIn<"GameStandIn">;
using StoryPageStandIn = StandIn<"StoryPageStandIn">;

namespace standins {
inline eng::Scene* menu() { return sceneWithScreen<MenuStandIn>(); }
inline eng::Scene* parentalGate() { return sceneWithScreen<ParentalGateStandIn>(); }
inline eng::Scene* settings() { return sceneWithScreen<SettingsStandIn>(); }
inline eng::Scene* appsWebView() { return sceneWithScreen<AppsWebViewStandIn>(); }
inline eng::Scene* exitScreen() { return sceneWithScreen<ExitScreenStandIn>(); }
inline eng::Scene* game() { return sceneWithScreen<GameStandIn>(); }
inline eng::Scene* storyPage() { return sceneWithScreen<StoryPageStandIn>(); }
}  // namespace standins
