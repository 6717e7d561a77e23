// The hub's construction: the main panel, the three panels above it, the idle loop.
#include "shell/SceneMenu.h"

#include "bridge/LumoAds.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"

namespace {

constexpr float kComeInDelay = 0.5f;
constexpr float kComeInTime = 0.5f;

// The little buttons of the main panel pop in half a second after the hub is built.
void popIn(eng::Node* node, float scale) {
    node->setScale(0);
    node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kComeInDelay), eng::EaseBackOut::create(eng::ScaleTo::create(kComeInTime, scale))}));
}

}  // namespace

eng::Scene* SceneMenu::scene() { return sceneWithScreen<SceneMenu>(); }

void SceneMenu::build() {
    LumoAds::hideBanner();
    addMainPanel();
    gameChooser = std::make_unique<GameChooser>(*this, playButton);
    pageChooser = std::make_unique<PageChooser>(*this, storiesButton);
    exitDialog = std::make_unique<ExitDialog>(*this);
    changeBtnAktif(kMainPanel);
    changeStory(0);
    // The turtle moves 7.5 s after the hub is built, the monkey 3 s later, every 10.5 s.
    background->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::DelayTime::create(7.5f), eng::CallFunc::create([this] { playAnimCharaA(); }),
                               eng::DelayTime::create(3), eng::CallFunc::create([this] { playAnimCharaB(); })})));
    playOpening();
}

// In drawing order; the panels follow above it.
void SceneMenu::addMainPanel() {
    background = addPicture(this, "BackgroundMenu.jpg", {512, 384});
    turtle = addPicture(this, "CharaA.png", {224, 130});
    monkey = addPicture(this, "CharaB.png", {827, 150});
    title = addPicture(this, "Title.png", {512, 600});
    playButton = addPicture(this, "ButtonBermain.png", {642, 270});
    storiesButton = addPicture(this, "ButtonCerita.png", {382, 270});
    addPicture(this, "LogoTiko.png", {80, 725});
    addMoreApps();
    addMusicSwitch();
    // Drops in from above the screen's upper edge to (885, 725).
    forParentsButton = addPicture(this, "ButtonKhususOrangTua.png", {885, 825});
    forParentsButton->runAction(
        eng::Sequence::create({eng::DelayTime::create(kComeInDelay),
                               eng::EaseBounceOut::create(eng::MoveBy::create(kComeInTime, {0, -100}))}));
}

void SceneMenu::addMoreApps() {
    moreAppsIcon = spriteFromPath("internal/MoreApps/IconMore1.png");
    moreAppsIcon->setPosition(70, 85);
    popIn(moreAppsIcon, 0.65f);
    moreAppsButton = spriteFromPath("internal/MoreApps/ButtonMoreStories.png");
    moreAppsButton->setPosition(70, 80);
    popIn(moreAppsButton, 0.6f);
    addChild(moreAppsIcon);
    addChild(moreAppsButton);
    schedule([this](float dt) { gantiIcon(dt); }, 1.0f, "gantiIcon");
}

// Shown in the stored state.
void SceneMenu::addMusicSwitch() {
    musicToggle = eng::MenuItemToggle::createWithCallback(
        [this](eng::Ref* sender) { ButtonMusikCallback(sender); },
        {LumoRes::createButton("ButtonMusicOn.png", 0, false), LumoRes::createButton("ButtonMusicOff.png", 0, false)});
    musicToggle->setPosition(725, 725);
    if (!LumoAudio::isMusicEnabled()) musicToggle->setSelectedIndex(1);
    popIn(musicToggle, 0.75f);
    musicMenu = eng::Menu::create({musicToggle});
    musicMenu->setPosition(0, 0);
    addChild(musicMenu);
}

void SceneMenu::changeBtnAktif(int n) {
    if (n < kMainPanel || n > kExitDialog) return;
    MenuPanel* const panels[] = {nullptr, gameChooser.get(), pageChooser.get(), exitDialog.get()};
    activePanel = panels[n - kMainPanel];
    updateMusicSwitch();
}

void SceneMenu::changeStory(int index) { pageChooser->select(index); }

// The switch takes touches on the main panel once the opening is over. Under a panel it
// takes none, so its picture never leaves the stored state.
void SceneMenu::updateMusicSwitch() { musicMenu->setEnabled(!activePanel && !isFreeze); }

void SceneMenu::cancelTitleEnd() {
    if (titleEndAction) title->stopAction(titleEndAction.get());
}
