#pragma once
// Where the frame's nodes stand (design points, centre anchors). The panel, its lines and
// the two switches have a place for the panel shown and one for it hidden: 129 points
// higher for the panel and the lines (above the top edge), 120 for the switches, which
// then sit level with Home.
#include <array>

#include "engine/base/Geometry.h"

namespace StoryPageLayout {

struct Places {
    eng::Vec2 shown;
    eng::Vec2 hidden;
    eng::Vec2 at(bool panelShown) const { return panelShown ? shown : hidden; }
};

constexpr Places kPanel{{558, 704}, {558, 833}};
constexpr std::array<Places, 4> kLines{{
    {{558, 747}, {558, 876}},
    {{558, 721}, {558, 850}},
    {{558, 695}, {558, 824}},
    {{558, 669}, {558, 798}},
}};
constexpr Places kVoiceSwitch{{870, 590}, {870, 710}};
constexpr Places kPanelSwitch{{970, 590}, {970, 710}};

constexpr eng::Vec2 kHome{47, 710};
// Previous and Next stand this high above CustomVar::dyNextPrev.
constexpr eng::Vec2 kPrevious{50, 45};
constexpr eng::Vec2 kNext{974, 45};

constexpr const char* kFont = "fonts/Arial.ttf";
constexpr float kFontSize = 20;

}  // namespace StoryPageLayout
