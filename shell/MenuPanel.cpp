#include "shell/MenuPanel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "services/LumoRes.h"

namespace MenuPanel {
namespace {
constexpr float kTravel = 768;
}  // namespace

eng::Sprite* create() {
    eng::Sprite* panel = LumoRes::createSprite("BackgroundNotif.jpg", false);
    panel->setPosition(512, 1.5f * eng::Director::getInstance()->getVisibleSize().height);
    return panel;
}

void open(eng::Sprite* panel) { panel->runAction(eng::EaseBounceOut::create(eng::MoveBy::create(1, {0, -kTravel}))); }

void close(eng::Sprite* panel) { panel->runAction(eng::EaseOut::create(eng::MoveBy::create(0.8f, {0, kTravel}), 0.5f)); }

}  // namespace MenuPanel
