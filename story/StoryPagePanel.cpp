// The text-panel switch: the panel, its lines and both switches slide together.
#include <array>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"
#include "story/StoryPageLayout.h"

using namespace StoryPageLayout;

namespace {
constexpr unsigned kPanelShown = 1;
}  // namespace

// A press during a slide stops it where it is and slides from there to the other end.
void StoryPage::slidePanel() {
    const std::array<std::pair<eng::Node*, Places>, 7> sliding{{
        {panelStory, kPanel},
        {narrationLine(0), kLines[0]},
        {narrationLine(1), kLines[1]},
        {narrationLine(2), kLines[2]},
        {narrationLine(3), kLines[3]},
        {toggleVoice, kVoiceSwitch},
        {toggleNaration, kPanelSwitch},
    }};
    for (const auto& [node, places] : sliding) node->stopAllActions();
    const bool show = toggleNaration->getSelectedIndex() == kPanelShown;
    if (show == CustomVar::showNaration) return;
    for (const auto& [node, places] : sliding)
        node->runAction(eng::MoveTo::create(kPanelSlideDuration, places.at(show)));
    CustomVar::showNaration = show;
}
